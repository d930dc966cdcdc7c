/*
 * Builds the shared parts of the writers of expense documents 601 to 615: the catalogue row of
 * each kind, filters by competence, unit and government, the totals set against the accounting,
 * and the history export's line layouts. A profile of exercise and government flag picks the row,
 * the row becomes a DescricaoRegistroSim, and the Aplica and Compara functions then change that
 * descriptor in place. Commitment dates come first from the staged SIM_NE601 and fall back to the
 * accounting. DatasEmpenhoStagedSim and DiasStagedSim read a month's numbers in one query and
 * answer from memory, so both hold state that has to be dropped or kept up to date when the tables
 * change.
 */
#include "DocumentosDespesaSim.h"

#include "platform/Database.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "platform/Text.h"

#include <QDate>
#include <algorithm>
#include <limits>
#include <stdexcept>

// The year of the competence decides the profile, not the exercise of the context. toInt gives 0
// for text that is not a number, and then ctx.Exercicio stands in: a competence year "2015" gives
// 2015 even when the exercise is 2016, an empty one gives 2016.
PerfilSim PerfilSim::de(const SimContexto &ctx)
{
    const int ano = ctx.anoCompetencia().toInt();
    return {ano > 0 ? ano : ctx.Exercicio, ctx.PorGoverno};
}

// Settles how the rows are marked with their send type. In the audit the column holds a fixed A
// and the read-back is narrowed to it; outside it a column is added just for the older window up
// to 2009. It sees the elements already in the list, so call it after they are in place: a TPENVIO
// added later would neither be replaced nor noticed.
void AplicaEnvioPerfilSim(DescricaoRegistroSim &d, const PerfilSim &perfil)
{
    const auto temEnvio = [&d] {
        return std::any_of(d.elementos.begin(), d.elementos.end(),
                           [](const ElementoSim &e) { return e.coluna == QLatin1String("TPENVIO"); });
    };
    if (!perfil.auditoria()) {
        // The older window's monthly rows up to 2009 carry the window's send
        // type, which the audit's reconciliations tell from its own rows by.
        if (!perfil.porGoverno && perfil.exercicio <= 2009 && !temEnvio())
            d.elementos.push_back(elemento::gravado(elemento::texto(
                QStringLiteral("TPENVIO"),
                [](ExecucaoRegistroSim &e, const RegistroSim &) { return QVariant(e.contexto().TipoEnvioSim); })));
        return;
    }
    const QString envio = QStringLiteral("A");
    // Any TPENVIO the writer described itself goes first, or the insert would name the column
    // twice.
    std::erase_if(d.elementos, [](const ElementoSim &e) { return e.coluna == QLatin1String("TPENVIO"); });
    d.elementos.push_back(elemento::envio(QStringLiteral("TPENVIO"), envio));
    // The value written and the value read back by come from the same constant; were they to
    // differ, the audit would not find its own rows.
    d.leituraEnvio = envio;
}

// arg puts the column at both places of %1. The markers C and MC belong to
// ParametrosCompetenciaPeloMesSim and must be bound with it: for competence 032009 the column has
// to equal 032009 and begin with 03. With those values the second test follows from the first and
// removes no further row.
QString CompetenciaPeloMesSim(const QString &coluna)
{
    return QStringLiteral("%1 = :C AND SUBSTRING(%1 FROM 1 FOR 2) = :MC").arg(coluna);
}

// MC is cut from C itself, so the two conditions cannot contradict each other.
platform::Params ParametrosCompetenciaPeloMesSim(const SimContexto &ctx)
{
    return {{QStringLiteral("C"), ctx.Competencia}, {QStringLiteral("MC"), ctx.Competencia.left(2)}};
}

// Returns a function that sums the expression over the rows of the run's competence. The SQL is
// composed once, here, while the competence is bound at each call, so the function follows the
// context it is called with. Neither the government nor the send type is filtered: a caller that
// needs that must bring it in the expression or choose the table for it. The three texts go into
// the SQL as they are and have to be valid there.
std::function<Currency(ExecucaoRegistroSim &)> SomaCompetenciaAuditoriaSim(const QString &tabela,
                                                                           const QString &expressao,
                                                                           const QString &colunaCompetencia)
{
    const QString sql = QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM %2 WHERE %3")
                            .arg(expressao, tabela, CompetenciaPeloMesSim(colunaCompetencia));
    return [sql](ExecucaoRegistroSim &e) {
        platform::Query &q = e.preparada(sql);
        q.bind(ParametrosCompetenciaPeloMesSim(e.contexto())).exec();
        // An aggregate without GROUP BY returns one row even over an empty table, and COALESCE
        // makes that row 0; the empty Currency covers a query that yields nothing.
        return q.next() ? q.money(0) : Currency();
    };
}

// Swaps the two-character pairs within each half of an eight-character number: 12345678 becomes 34
// 12 78 56, that is 34127856. Applying it again gives the first number back. Characters after the
// eighth are dropped, and a shorter number gives a shorter result, as mid past the end is empty:
// 123456 becomes 341256.
QString NumeroRearranjadoSim(const QString &numero)
{
    return numero.mid(2, 2) + numero.mid(0, 2) + numero.mid(6, 2) + numero.mid(4, 2);
}

// Narrows an audit's source query to one unit. Outside the audit, or with an empty filter, it
// returns empty text and no parameters, so the caller can append both without asking. The text
// starts with AND and therefore needs a WHERE with a condition before it.
FiltroOrigemAuditoriaSim FiltraOrigemAuditoriaSim(const PerfilSim &perfil, const QString &filtro,
                                                  const QString &orgao, const QString &unidade)
{
    if (!perfil.auditoria() || filtro.isEmpty())
        return {};
    // The filter is read by position, two characters for the organ and two for the unit: 0203
    // gives organ 02 and unit 03, and anything after the fourth character is ignored.
    return {QStringLiteral(" AND %1 = :AUDORGAO AND %2 = :AUDUNIDADE").arg(orgao, unidade),
            {{QStringLiteral("AUDORGAO"), filtro.left(2)}, {QStringLiteral("AUDUNIDADE"), filtro.mid(2, 2)}}};
}

// The read-back side of FiltraOrigemAuditoriaSim, with the same test for when to act and the same
// cut of the filter, but on the staged table's own columns. The two have to go together: with the
// source alone narrowed, the read-back would also bring the other units' rows of the competence.
void AplicaFiltroUnidadePerfilSim(DescricaoRegistroSim &d, const PerfilSim &perfil, const QString &filtro,
                                  const QString &prefixo)
{
    if (!perfil.auditoria() || filtro.isEmpty())
        return;
    const QString condicao =
        QStringLiteral("%1_CODIGO_ORGAO = :AUDORGAO AND %1_CODIGO_UNIDADE = :AUDUNIDADE").arg(prefixo);
    // The condition already there goes in parentheses because AND binds tighter than OR: without
    // them, A OR B joined to the unit would let through every row of A, whatever its unit.
    d.condicaoLeitura =
        d.condicaoLeitura.isEmpty() ? condicao : u'(' + d.condicaoLeitura + QStringLiteral(") AND ") + condicao;
    d.parametrosLeitura.emplace_back(QStringLiteral("AUDORGAO"), filtro.left(2));
    d.parametrosLeitura.emplace_back(QStringLiteral("AUDUNIDADE"), filtro.mid(2, 2));
}

namespace {
// Turns one catalogue row of plain literals into the description. The table's name is derived, NE
// and 601 giving SIM_NE601, so prefix and code must match the database. The texts go through
// fromUtf8 because several carry accents. The arguments are positional and many share a type, so
// two swapped ones would still compile.
DocumentoDespesaSim linha(const char *codigo, const char *prefixo, const char *letras, const char *nome,
                          const char *ordem, const char *bloco, SomasDocumentoSim somas, const char *titulo,
                          const char *passo, int inicial, int leitura, const char *chave)
{
    DocumentoDespesaSim d;
    d.codigo = QString::fromUtf8(codigo);
    d.prefixo = QString::fromUtf8(prefixo);
    d.tabela = QStringLiteral("SIM_") + d.prefixo + d.codigo;
    d.letras = QString::fromUtf8(letras);
    d.nome = QString::fromUtf8(nome);
    d.codArq = d.codigo;
    d.ordem = QString::fromUtf8(ordem);
    d.bloco = QString::fromUtf8(bloco);
    d.somas = somas;
    d.titulo = QString::fromUtf8(titulo);
    d.passo = QString::fromUtf8(passo);
    d.contadorInicial = inicial;
    d.contadorLeitura = leitura;
    d.chaveLeitura = QString::fromUtf8(chave);
    // Whether the read-back goes by year and month follows from the key column's name. The test
    // stops at _DATA_REFER and so holds for the keys of 604, 605, 609 and 613, whose endings are
    // not all spelled alike; the kinds with a _COMPETENCIA key stay with the competence.
    d.leituraAnoMes = d.chaveLeitura.contains(QStringLiteral("_DATA_REFER"));
    return d;
}
} // namespace

// The catalogue of the expense kinds. The exercise changes the rows of 601, 602, 603 and 614; the
// others are the same in every year. The two numbers near the end of a row are the counter's start
// while writing and while reading back, and they may differ, as in 603 with 0 and 100.
DocumentoDespesaSim DescricaoDocumentoDespesaSim(const QString &codigo, const PerfilSim &perfil)
{
    using S = SomasDocumentoSim;
    const int ano = perfil.exercicio;
    // Text that is not a number becomes 0, matches no case and ends in the exception below.
    const int c = codigo.toInt();
    switch (c) {
    case 601:
        // The year changes the comparison as well as the place: 2017 still gives order 23 in block
        // B with Soma, 2018 gives order 1 in block D with Totais.
        return ano >= 2018 ? linha("601", "NE", "NE", "NOTAS DE EMPENHOS", "1", "D", S::Totais, "Notas de Empenho",
                                   "26/57", 100, 100, "NE_COMPETENCIA")
                           : linha("601", "NE", "NE", "NOTAS DE EMPENHOS", "23", "B", S::Soma, "Notas de Empenho",
                                   "26/57", 100, 100, "NE_COMPETENCIA");
    case 602:
        // From 2015 the notes have order 400 and their items, the next kind, 401, both in block D.
        // In 2014 they are 13 in block D and 23 in block B.
        return linha("602", "NF", "NF", "NOTAS FISCAIS", ano >= 2015 ? "400" : "13", "D", S::Soma, "Notas Fiscais",
                     "28/57", 100, 100, "NF_COMPETENCIA");
    case 603:
        return linha("603", "IF", "IF", "ITENS DE NOTAS FISCAIS", ano >= 2015 ? "401" : "23", ano >= 2015 ? "D" : "B",
                     S::Soma, "Itens de Notas Fiscais", "29/57", 0, 100, "IF_COMPETENCIA");
    case 604:
        return linha("604", "NP", "NP", "NOTAS DE PAGAMNETO", "120Orc.", "D", S::Totais, "Notas de Pagamento", "30/57",
                     0, 0, "NP_DATA_REFERENCIA");
    case 605:
        return linha("605", "CP", "CP", "CHEQUES DAS NOTAS DE PAGAMNETO", "122", "D", S::Nenhuma,
                     "Cheques de Notas de Pagamento", "30/57", 100, 100, "CP_DATA_REFERENCIA");
    case 606:
        return linha("606", "AE", "AE", "NOTAS DE ANULAÇÃO DE EMPENHOS", "11", "D", S::Totais,
                     "Notas de Anulação de Empenhos", "31/57", 100, 100, "AE_COMPETENCIA");
    case 607:
        return linha("607", "EF", "EF", "estornos e transferencias", "900", "D", S::Nenhuma,
                     "TRANSFERÊNCIAS FINANCEIRAS", "30/57", 0, 100, "EF_COMPETENCIA");
    case 608:
        // The one kind whose file letters differ from its prefix: the file is named with RP, while
        // the table is SIM_OR608 and its columns begin with OR_. Column names must therefore be
        // built from prefixo, not from letras.
        return linha("608", "OR", "RP", "ORIGEM DE RECURSO PARA EMPENHO", "23", "B", S::Soma,
                     "Origem de Recurso para Empenho", "33/57", 100, 100, "OR_COMPETENCIA");
    case 609:
        return linha("609", "DP", "DP", "DEDUÇÃO DAS NOTAS DE PAGAMNETO", "700", "D", S::Nenhuma,
                     "Dedução das Notas de Pagamento", "30/57", 0, 0, "DP_DATA_REFERENCIA");
    case 610:
        return linha("610", "EL", "EL", "ESTORNO DE LIQUIDAÇÃO", "23", "B", S::Nenhuma, "Estorno de Liquidação",
                     "34/57", 100, 100, "EL_COMPETENCIA");
    case 611:
        return linha("611", "EG", "EG", "ESTORNO DE PAGAMENTO", "23", "B", S::Nenhuma, "Estorno de Pagamento",
                     "35/57", 100, 100, "EG_COMPETENCIA");
    case 612:
        // The counters of 612 are its own writer's.
        return linha("612", "LQ", "LQ", "LIQUIDAÇÕES", "111Orc.", "D", S::Totais, "Liquidações", "27/57", 0, 0,
                     "LQ_COMPETENCIA");
    case 613:
        return linha("613", "PF", "PF", "PAGAMENTO DE FOLHAS", "300", "D", S::Soma, "Notas de Pagamento de Folhas",
                     "30/57", 100, 100, "PF_DATA_REFERNECIA");
    case 614:
        // The boundary is 2011: exercise 2010 still gets order 23 in block B, 2011 gets order 1 in
        // block X, next to the reversals of 615, which have order 2 there.
        return ano >= 2011 ? linha("614", "XD", "XD", "DESPESAS EXTRA-RÇAMENTÁRIAS", "1", "X", S::Soma,
                                   "Despesa Extra-Orçamentária", "36/57", 0, 100, "XD_COMPETENCIA")
                           : linha("614", "XD", "XD", "DESPESAS EXTRA-RÇAMENTÁRIAS", "23", "B", S::Soma,
                                   "Despesa Extra-Orçamentária", "36/57", 0, 100, "XD_COMPETENCIA");
    case 615:
        return linha("615", "XE", "XE", "ESTORNO DESPESAS EXTRA", "2", "X", S::Soma,
                     "Estorno de Despesa Extra-Orçamentária", "57/57", 0, 100, "XE_COMPETENCIA");
    default:
        break;
    }
    // An unknown code stops here instead of giving an empty description, from which a table named
    // just SIM_ could be read or written.
    throw std::invalid_argument("no expense-document kind " + codigo.toStdString());
}

// Sets a variable of the database transaction, which SQL run later in that same transaction can
// read with RDB$GET_CONTEXT. It is gone when the transaction ends, so it must be set again in each
// new one, before the statements that depend on it. RDB$DATABASE has a single row, so the function
// runs once; the value it returns is not used.
void MarcaEnvioMensalSim(ExecucaoRegistroSim &e)
{
    e.escalar(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'SIM_ENVIO_MENSAL', '1') FROM RDB$DATABASE"), {});
}

// Gives the part of a writer's descriptor that the catalogue knows; the elements and the source
// queries are still for the caller to add. The comparison mode somas and the prefix are not
// carried over, so a writer that needs them has to ask DescricaoDocumentoDespesaSim itself.
DescricaoRegistroSim DescricaoRegistroDocumentoSim(const QString &codigo, const PerfilSim &perfil)
{
    const DocumentoDespesaSim k = DescricaoDocumentoDespesaSim(codigo, perfil);
    DescricaoRegistroSim d;
    // The block comes before the order here, the reverse of the catalogue rows. Both are strings,
    // so the compiler would not notice a swap.
    d.arquivo = {k.codArq, k.letras, QStringLiteral("DCD"), k.nome, k.bloco, k.ordem};
    d.titulo = k.titulo;
    d.passo = k.passo;
    d.tabela = k.tabela;
    // This is the column to read back by, which for some kinds is a reference date and not a
    // competence; leituraAnoMes on the next line tells which, and the two must be changed
    // together.
    d.colunaCompetencia = k.chaveLeitura;
    d.leituraAnoMes = k.leituraAnoMes;
    d.leituraPorGoverno = perfil.porGoverno;
    d.contadorInicial = k.contadorInicial;
    d.contadorLeitura = k.contadorLeitura;
    d.forma = FormaEscritorSim::B;
    d.destino = DestinoArquivoSim::Saida;
    return d;
}

// Looks up the date with which a commitment was staged. nullopt means that no row has the number;
// a row whose date is null gives 0 instead, so callers can tell the two apart. FIRST 1 has no
// ORDER BY, so among several rows of one number the database's own order decides.
std::optional<int> DataEmpenhoStagedSim(ExecucaoRegistroSim &e, const QString &numero, std::optional<int> governo)
{
    const QVariantList &l =
        governo ? e.procura(QStringLiteral("SELECT FIRST 1 NE_DATA_EMPENHO FROM SIM_NE601 WHERE NE_EMPENHO = :N "
                                           "AND GOVERNO = :PGOV"),
                            {{QStringLiteral("N"), numero}, {QStringLiteral("PGOV"), *governo}})
                : e.procura(QStringLiteral("SELECT FIRST 1 NE_DATA_EMPENHO FROM SIM_NE601 WHERE NE_EMPENHO = :N"),
                            {{QStringLiteral("N"), numero}});
    if (l.isEmpty())
        return std::nullopt;
    return l[0].toInt();
}

// In a run by government the number is sought among the current government's rows alone, since
// another government may have staged the same number with another date.
std::optional<int> DataEmpenhoStagedSim(ExecucaoRegistroSim &e, const QString &numero)
{
    return DataEmpenhoStagedSim(e, numero,
                                e.contexto().PorGoverno ? std::optional<int>(e.contexto().GovernoAtual) : std::nullopt);
}

// Drops the dates read, so that the next look-up reads again. Needed after SIM_NE601 changes:
// until then data keeps answering from the old read, including its "not staged" answers.
void DatasEmpenhoStagedSim::limpa()
{
    m_leitura = {};
}

// Reads the dates of all expected numbers in one query, so that data need not run one per row.
// Calls after the first return at once, which lets data call it each time. With expected numbers
// 1001 and 1002, of which just 1001 is staged, the map holds a date for 1001 and an empty entry
// for 1002; 2002 is not in it at all, and data then asks the database.
void DatasEmpenhoStagedSim::antecipa(ExecucaoRegistroSim &e)
{
    if (m_leitura.pedida())
        return;
    // For each number its rows in stored order, as the single look-up meets
    // them; a number without rows comes once with nulls. The writers of a run
    // that read the same numbers share the read while SIM_NE601 is unchanged
    // (a numbers' read of one writer alone is not shared).
    ConsultaSim numeros = m_numeros(e.contexto());
    const std::optional<int> governo = governoLido(e);
    // The parenthesis closes the subquery that is opened where the whole query is put together
    // below.
    QString juncao = QStringLiteral(") K LEFT JOIN SIM_NE601 N ON N.NE_EMPENHO = K.EMPNUMERO");
    if (governo) {
        // The government belongs in the join's condition. In a WHERE it would discard the numbers
        // without a row of that government, and each of them would later cost a query of its own
        // in data.
        juncao += QStringLiteral(" AND N.GOVERNO = :PGOVNE");
        numeros.parametros.emplace_back(QStringLiteral("PGOVNE"), *governo);
    }
    const ConsultaSim consulta{QStringLiteral("SELECT K.EMPNUMERO, N.NE_EMPENHO, N.NE_DATA_EMPENHO FROM (")
                                   + numeros.sql + juncao,
                               numeros.parametros};
    const auto le = [&] {
        // The reading function has its own copy of the query and uses the connection it is given,
        // nothing of this object or of e, so it does not depend on this call still being under
        // way.
        return LeituraAntecipadaSim<Datas>(e, consulta.sql, [consulta](platform::Database &db) {
            Datas datas;
            auto q = db.query(consulta.sql);
            q.bind(consulta.parametros).exec();
            while (q.next()) {
                if (q.isNull(0))
                    continue;
                // Trailing blanks are cut from the key here and from the number sought in data;
                // the two must agree, or a number padded by a fixed-width column would not be
                // found.
                const QString numero = SemBrancosFinaisSim(q.value(0).toString());
                // The first row of a number stays, as FIRST 1 would choose; letting later rows
                // overwrite it would make the two ways of looking up differ.
                if (datas.contains(numero))
                    continue;
                // Column 1 is the joined number, null just when the join found no row. The date in
                // column 2 would not do for this test: a staged row with a null date must give 0,
                // as the single look-up does, and not count as missing.
                datas.insert(numero, q.isNull(1) ? std::optional<int>() : std::optional<int>(q.value(2).toInt()));
            }
            return datas;
        });
    };
    m_leitura = m_partilhada ? LeituraPartilhadaSim<LeituraAntecipadaSim<Datas>>(
                                   e.contexto(), e.banco(), QStringLiteral("SIM_NE601"), consulta, le)
                             : le();
}

// Three outcomes are kept apart: a number with a date, a number read and known not to be staged,
// which returns nullopt without a query, and a number outside the read, which is looked up singly.
// An incomplete list of expected numbers therefore costs time but does not change the answer.
std::optional<int> DatasEmpenhoStagedSim::data(ExecucaoRegistroSim &e, const QString &numero)
{
    if (numero.isNull())
        return std::nullopt;
    antecipa(e);
    const Datas &datas = m_leitura.valor();
    const auto achado = datas.constFind(SemBrancosFinaisSim(numero));
    if (achado == datas.cend())
        return DataEmpenhoStagedSim(e, numero, governoLido(e));
    return *achado;
}

// The joint read and the single look-up both take the government from here, so a date does not
// depend on which of the two found it.
std::optional<int> DatasEmpenhoStagedSim::governoLido(ExecucaoRegistroSim &e)
{
    return e.contexto().PorGoverno ? std::optional<int>(e.contexto().GovernoAtual) : std::nullopt;
}

namespace {
// From Qt 6 on, QVariant::isNull does not look into the string it holds, so a variant with a null
// QString has to be tested apart. An empty string that is not null counts as a value.
bool nulo(const QVariant &v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull());
}

QVariant valorColuna(const ColunasSim &colunas, const QString &nome)
{
    for (const auto &c : colunas)
        if (c.first == nome)
            return c.second;
    // A column that is not in the list gives an invalid variant, which nulo treats like a null
    // value.
    return {};
}
} // namespace

// Folds number and day into one integer, so the set need not store the strings. Two different
// pairs may share a key; podeTer then says "possible" for a pair that is not there, which its
// meaning allows, and the opposite cannot happen. The number must come without trailing blanks, as
// all callers here pass it.
quint64 DiasStagedSim::chave(const QString &numero, qint64 dia)
{
    return quint64(qHashMulti(size_t(0x5175a1c3e9b04d27ULL), numero, dia));
}

// Starts a new read of the days stored for the expected numbers and forgets the previous one,
// along with the days noted by gravado. Without a list of its own it takes the commitments
// liquidated in the month. The join has no government condition, so rows of other governments are
// read too; they can turn an answer into "possible", but not into a wrong "no".
void DiasStagedSim::le(ExecucaoRegistroSim &e)
{
    m_lidos = {};
    const ConsultaSim numeros = m_numeros ? m_numeros(e.contexto()) : EmpenhosLiquidadosNoMesSim(e.contexto());
    // The four-argument arg fills the markers in one pass, so a percent sign inside the inserted
    // subquery is not taken for another marker.
    const ConsultaSim consulta{QStringLiteral("SELECT K.EMPNUMERO, S.%1 FROM (%2) K LEFT JOIN %3 S ON S.%4 = K.EMPNUMERO")
                                   .arg(m_colunaDia, numeros.sql, m_tabela, m_colunaEmpenho),
                               numeros.parametros};
    m_leitura = LeituraAntecipadaSim<Lidos>(e, consulta.sql, [consulta](platform::Database &db) {
        Lidos lidos;
        auto q = db.query(consulta.sql);
        q.bind(consulta.parametros).exec();
        while (q.next()) {
            if (q.isNull(0))
                continue;
            const QString n = SemBrancosFinaisSim(q.value(0).toString());
            // The number is noted even when the table has no row for it. That tells "read, without
            // days", where podeTer may say no, from "not read", where it may not.
            lidos.numeros.insert(n);
            if (!q.isNull(1))
                lidos.dias.insert(chave(n, q.value(1).toLongLong()));
        }
        return lidos;
    });
}

// Fetches the result when it is first needed, and for that changes m_lidos even from const
// methods. The assignment replaces the whole of m_lidos, so it has to happen before a day is added
// to it.
void DiasStagedSim::recebe() const
{
    if (m_leitura.pedida())
        m_lidos = m_leitura.toma();
}

// A false is certain, a true means that the table still has to be asked. With number 1001 read and
// days 10 and 12 stored, day 10 gives true, day 11 false; number 2002, which was not read, gives
// true for any day. The false holds as long as the rows written since the read were reported to
// gravado. A null number gives false here, as an SQL equality with null finds nothing.
bool DiasStagedSim::podeTer(const QString &numero, qint64 dia) const
{
    if (numero.isNull())
        return false;
    recebe();
    const QString n = SemBrancosFinaisSim(numero);
    return !m_lidos.numeros.contains(n) || m_lidos.dias.contains(chave(n, dia));
}

bool DiasStagedSim::podeTer(const ColunasSim &colunas) const
{
    const QVariant numero = valorColuna(colunas, m_colunaEmpenho), dia = valorColuna(colunas, m_colunaDia);
    // IS NOT DISTINCT FROM: a null matches the table's nulls, which are not read.
    if (nulo(numero) || nulo(dia))
        return true;
    // Both sides pass through toLongLong, so the day has to come in the same integer form that the
    // table's column holds.
    return podeTer(numero.toString(), dia.toLongLong());
}

// Adds the key of a row just written, or podeTer would go on denying a row that now exists. Null
// keys can be left out because podeTer over columns answers true for them anyway. The number
// itself is not added to the numbers read: for one outside the read the answer is already true.
void DiasStagedSim::gravado(const ColunasSim &colunas)
{
    const QVariant numero = valorColuna(colunas, m_colunaEmpenho), dia = valorColuna(colunas, m_colunaDia);
    if (nulo(numero) || nulo(dia))
        return;
    // The pending read must come in first; taken later, it would overwrite the day added on the
    // next line.
    recebe();
    m_lidos.dias.insert(chave(SemBrancosFinaisSim(numero.toString()), dia.toLongLong()));
}

// Makes a date comparable as an integer: 1 January 2000 gives its Julian day, 2451545. A null
// gives the smallest integer, far from any real date, so nulls match each other as keys. Any other
// type, a QDateTime included, gives nullopt, meaning that no key can be formed.
std::optional<qint64> DiaChaveSim(const QVariant &data)
{
    if (data.isNull())
        return std::numeric_limits<qint64>::min();
    if (data.metaType().id() != QMetaType::QDate)
        return std::nullopt;
    return data.toDate().toJulianDay();
}

// The condition tests the month and not the year, so a March run also brings numbers liquidated in
// March of other years that the table holds. For the reads above, a number too many just enlarges
// the query, and one too few is handled as "not read".
ConsultaSim EmpenhosLiquidadosNoMesSim(const SimContexto &ctx)
{
    return {QStringLiteral("SELECT DISTINCT E.EMPNUMERO FROM LIQUIDACAO L JOIN EMPENHO E ON L.LIQEMPENHO = E.EMPCOD "
                           "WHERE EXTRACT(MONTH FROM L.LIQDATA) = :MES"),
            {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
}

// Also takes in commitments paid in the month but liquidated before it: one liquidated in February
// and paid in March is in March's list here and not in that of EmpenhosLiquidadosNoMesSim.
ConsultaSim EmpenhosLiquidadosOuPagosNoMesSim(const SimContexto &ctx)
{
    // A number of several commitments comes once for each, which the dates' read takes once.
    return {QStringLiteral("SELECT E.EMPNUMERO FROM EMPENHO E WHERE EXISTS (SELECT 1 FROM LIQUIDACAO L "
                           "WHERE L.LIQEMPENHO = E.EMPCOD AND EXTRACT(MONTH FROM L.LIQDATA) = :MES) OR EXISTS "
                           "(SELECT 1 FROM PAGAMENTO P WHERE P.PAGEMPENHO = E.EMPCOD AND "
                           "EXTRACT(MONTH FROM P.PAGDATA) = :MES)"),
            {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
}

// The five leading columns that tie a document to its commitment. The commitment's date is the one
// already staged in SIM_NE601, so that the document points to the commitment as it was written
// there, and the accounting's EMPDATA when there is none. The source query must supply EMPORGAO,
// EMPUNIDADE, EMPNUMERO and EMPDATA. The element shares ownership of datas, which thus lives as
// long as the descriptor; without datas each row asks the database.
std::vector<ElementoSim> ColunasEmpenhoDocumentoSim(const QString &prefixo, std::shared_ptr<DatasEmpenhoStagedSim> datas)
{
    using namespace elemento;
    return {exercicio(prefixo + QStringLiteral("_EXERCICIO")),
            texto(prefixo + QStringLiteral("_CODIGO_ORGAO"), QStringLiteral("EMPORGAO")),
            texto(prefixo + QStringLiteral("_CODIGO_UNIDADE"), QStringLiteral("EMPUNIDADE")),
            numero(prefixo + QStringLiteral("_DATA_EMPENHO"),
                   [datas](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                       const QString numero = r.campo(QStringLiteral("EMPNUMERO"));
                       // The test is for the presence of a staged row, not for a date other than
                       // zero: a staged 0 is returned as it is and does not fall back to EMPDATA.
                       if (const auto staged = datas ? datas->data(e, numero) : DataEmpenhoStagedSim(e, numero))
                           return *staged;
                       return DataInteiraSim(r.valorCampo(QStringLiteral("EMPDATA")));
                   }),
            texto(prefixo + QStringLiteral("_EMPENHO"), QStringLiteral("EMPNUMERO"))};
}

// Limits a query over commitments to the units of one government, and is empty when the run is not
// by government. The text goes after the FROM, before any WHERE; alias is the name that query
// gives to the commitments. When the text is not empty, the caller must bind PGOVUFS. Organ and
// unit are compared joined together, 02 and 03 as 0203.
QString JuncaoGovernoEmpenhoSim(const PerfilSim &perfil, const QString &alias)
{
    if (!perfil.porGoverno)
        return {};
    return QStringLiteral(" JOIN UNIDADEORCAMENTARIA UFS ON %1.EMPORGAO || %1.EMPUNIDADE = UFS.UNDCODORGAO || "
                          "UFS.UNDCODIGO AND UFS.UNDSIMINDIVIDUAL = :PGOVUFS")
        .arg(alias);
}

namespace {
// The accounting side's sum of the month ("=") or of the year to the month ("<=").
ConsultaSim somaContabil(const SimContexto &ctx, const TotaisDocumentoSim &t, const QString &colunaExercicio,
                         const QString &comparacao)
{
    // The origin must end where another JOIN can follow, without a WHERE of its own, and must
    // offer EMPORGAO and EMPUNIDADE unambiguously, as they are named here without an alias. For
    // March, the comparison gives either month = 3 or month <= 3.
    QString sql = QStringLiteral("SELECT %1 %2 JOIN UNIDADEORCAMENTARIA ON EMPORGAO || EMPUNIDADE = "
                                 "UNDCODORGAO || UNDCODIGO WHERE EXTRACT(MONTH FROM %3) %4 :MES AND ")
                      .arg(t.soma, t.origem, t.colunaData, comparacao)
        + CondicaoUnidadeDespesaSim(ctx, QStringLiteral("UNIDADEORCAMENTARIA"));
    platform::Params p{{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
    // On this side the exercise column is just a switch, since it is a column of the SIM table:
    // when one is given, the document date's year must be that of the competence. Without it the
    // months of all years in the source are summed.
    if (!colunaExercicio.isEmpty()) {
        sql += QStringLiteral(" AND EXTRACT(YEAR FROM %1) = :ANO").arg(t.colunaData);
        p.emplace_back(QStringLiteral("ANO"), ctx.anoCompetencia().toInt());
    }
    // The text written in this function has no PGOVUFS marker; the value is for the pieces it
    // takes in, such as the join of JuncaoGovernoEmpenhoSim when the origin includes it.
    if (ctx.PorGoverno)
        p.emplace_back(QStringLiteral("PGOVUFS"), ctx.GovernoAtual);
    return {sql, p};
}

// The SIM side: the staged documents' sum of the competence's year up to its month.
ConsultaSim somaSim(const SimContexto &ctx, const TotaisDocumentoSim &t, const QString &colunaExercicio)
{
    QString sql = QStringLiteral("SELECT SUM(%1) FROM %2 WHERE ").arg(t.colunaSim, t.tabela)
        + CompetenciaAteSim(t.colunaCompetencia);
    platform::Params p = CompetenciaAteParametrosSim(ctx);
    if (!colunaExercicio.isEmpty()) {
        sql += QStringLiteral(" AND %1 = :EXERCICIO").arg(colunaExercicio);
        // The exercise is stored as the year followed by two zeros, so 2015 is compared as 201500.
        p.emplace_back(QStringLiteral("EXERCICIO"), ctx.anoCompetencia() + QStringLiteral("00"));
    }
    if (ctx.PorGoverno) {
        // In a run by government the staged table needs a GOVERNO column, or this query fails.
        sql += QStringLiteral(" AND GOVERNO = :GOV");
        p.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
    }
    return {sql, p};
}
} // namespace

// Hands over two query builders that are called later with the run's context, hence the copies of
// totals and column in each. The same colunaExercicio goes to both sides, so the sums are either
// both held to the competence's year or both not; giving it to one side alone would compare
// different periods.
void ComparaDocumentoSim(DescricaoRegistroSim &d, const TotaisDocumentoSim &totais, const QString &colunaExercicio)
{
    ComparaContabilSim(
        d,
        [totais, colunaExercicio](const SimContexto &ctx, const QString &comparacao) {
            return std::vector<ConsultaSim>{somaContabil(ctx, totais, colunaExercicio, comparacao)};
        },
        [totais, colunaExercicio](const SimContexto &ctx) { return somaSim(ctx, totais, colunaExercicio); });
}

// --- History export ------------------------------------------------------------------

namespace {

// The order of the entries is the order of the fields in the exported line, and the names must be
// those of the stored columns, odd spellings included. Values come from the rows already staged,
// not from the accounting. Kinds 601 to 614 have a layout; 615 and any other code reach the
// exception at the end.
std::vector<ElementoSim> layoutHistoricoDocumento(const QString &codigo, const SimContexto &ctx)
{
    using F = FormaLinhaSim;
    const int exercicio = ctx.Exercicio;
    if (codigo == u"601") {
        std::vector<ElementoSim> l = elemento::lidos({{"NE_EXERCICIO", F::Bruto},
                                                      {"NE_CODIGO_ORGAO", F::Texto},
                                                      {"NE_CODIGO_UNIDADE", F::Texto},
                                                      {"NE_DATA_EMPENHO", F::Bruto},
                                                      {"NE_EMPENHO", F::Texto},
                                                      {"NE_DATA_REFERENCIA", F::Bruto},
                                                      {"NE_CODIGO_FUNCAO", F::Texto},
                                                      {"NE_CODIGO_SUBFUCAO", F::Texto},
                                                      {"NE_CODIGO_PROGRAMA", F::Texto},
                                                      {"NE_CODIGO_PA", F::Texto},
                                                      {"NE_NUMERO_PA", F::Texto},
                                                      {"NE_NUMERO_SUBPA", F::Texto},
                                                      {"NE_ELEMENTO", F::Texto}});
        // The three fields of the funding source stand in the middle of the line, which is why the
        // list is built in pieces: 2015 gives 13 + 23 = 36 fields, 2016 gives 13 + 3 + 23 = 39.
        if (exercicio >= 2016)
            elemento::acrescenta(l, elemento::lidos({{"NE_GRUPO_FONTE", F::Texto},
                                                     {"NE_ESPECIFICA_FONTE", F::Texto},
                                                     {"NE_COD_TRANSFERENCIA", F::Texto}}));
        // Up to the authorising officer: none of the later monthly fields.
        elemento::acrescenta(l, elemento::lidos({{"NE_MODALIDADE_EMPENHO", F::Texto},
                                                 {"NE_HISTORICO", F::Texto},
                                                 {"NE_SALDO_ANT_DOTACAO", F::Valor},
                                                 {"NE_VALOR_EMPENHO", F::Valor},
                                                 {"NE_SALDO_ATUAL_DOTACAO", F::Valor},
                                                 {"NE_CPF_GESTOR_CONTRATO", F::Texto},
                                                 {"NE_NUMERO_CONTRATO", F::Texto},
                                                 {"NE_DATA_CONTRATO", F::Bruto},
                                                 {"NE_NUMERO_LICITACAO", F::Texto},
                                                 {"NE_DATA_LICITACAO", F::Bruto},
                                                 {"NE_TIPO_PROCESSO_LICITACAO", F::Texto},
                                                 {"NE_TIPO_DOC_CREDOR", F::Texto},
                                                 {"NE_NUMERO_DOC_CREDOR", F::Texto},
                                                 {"NE_NOME_CREDOR", F::Texto},
                                                 {"NE_ENDERECO_CREDOR", F::Texto},
                                                 {"NE_FONE_CREDOR", F::Texto},
                                                 {"NE_CEP_CREDOR", F::Texto},
                                                 {"NE_CIDADE_CREDOR", F::Texto},
                                                 {"NE_UF_CREDOR", F::Texto},
                                                 {"NE_DATA_INICIO_OBRA", F::Bruto},
                                                 {"NE_TIPO_OBRA", F::Texto},
                                                 {"NE_SEQ_OBRA", F::Texto},
                                                 {"NE_CPF_ORDENADOR", F::Texto}}));
        return l;
    }
    if (codigo == u"612") {
        std::vector<ElementoSim> l = elemento::lidos({{"LQ_EXERCICIO", F::Bruto},
                                                      {"LQ_CODIGO_ORGAO", F::Texto},
                                                      {"LQ_CODIGO_UNIDADE", F::Texto},
                                                      {"LQ_DATA_EMPENHO", F::Bruto},
                                                      {"LQ_EMPENHO", F::Texto},
                                                      {"LQ_DATA_LIQUIDACAO", F::Bruto},
                                                      {"LQ_DATA_REFERENCIA", F::Bruto}});
        // The test excludes the single year 2009, not the years up to it: 2008 and 2010 both carry
        // the liquidator's CPF and have 15 fields, 2009 has 14.
        if (QString::number(exercicio) != u"2009")
            l.push_back(elemento::lido(QStringLiteral("LQ_CPF_LIQUIDANTE"), F::Texto));
        elemento::acrescenta(l, elemento::lidos({{"LQ_LIQUIDANTE", F::Texto},
                                                 {"LQ_SUBEMPENHO", F::Texto},
                                                 {"LQ_VALOR_LIQUIDADO", F::Valor},
                                                 {"LQ_COMPET_FOLHA", F::Bruto},
                                                 {"LQ_TIPO_FOLHA", F::Texto},
                                                 {"LQ_DATA_FOLHA", F::Bruto},
                                                 {"LQ_VALOR_FOLHA", F::Valor}}));
        return l;
    }
    if (codigo == u"602")
        // Up to the verification key: without the issuer's document of the later monthly line.
        return elemento::lidos({{"NF_EXERCICIO", F::Bruto},
                                {"NF_CODIGO_ORGAO", F::Texto},
                                {"NF_CODIGO_UNIDADE", F::Texto},
                                {"NF_DATA_EMPENHO", F::Bruto},
                                {"NF_EMPENHO", F::Texto},
                                {"NF_DATA_LIQUIDACAO", F::Bruto},
                                {"NF_TIPO_NOTA", F::Texto},
                                {"NF_NUMERO_NOTA", F::Texto},
                                {"NF_DATA_REFERENCIA", F::Bruto},
                                {"NF_SERIE_SELO_TRANSITO", F::Texto},
                                {"NF_NUMERO_SELO_TRANSITO", F::Texto},
                                {"NF_SERIE_SELO_AUTENTICIDADE", F::Texto},
                                {"NF_NUMERO_FORMULARIOS", F::Texto},
                                {"NF_DATA_LIMITE_EXPEDICAO", F::Bruto},
                                {"NF_CGF_EMITENTE", F::Texto},
                                {"NF_UF_EMITENTE", F::Texto},
                                {"NF_DATA_EMISSAO_NOTA", F::Bruto},
                                {"NF_VALOR_LIQUIDO_NOTA", F::Valor},
                                {"NF_VALOR_DESCONTO", F::Valor},
                                {"NF_VALOR_BRUTO_NOTA", F::Valor},
                                {"NF_ALLIQUOTA_ISS", F::Valor},
                                {"NF_BASE_ISS", F::Valor},
                                {"NF_TIPO_EMISSAO", F::Bruto},
                                {"NF_PROTOCOLO", F::BrutoAparado},
                                {"NF_CHAVE_ELETRONICA", F::Bruto},
                                {"NF_CHAVE_VERIFICACAO", F::Texto}});
    if (codigo == u"603")
        // The item sequence as stored, the unit value with two decimals, no NCM code.
        return elemento::lidos({{"IF_EXERCICIO", F::Bruto},
                                {"IF_CODIGO_ORGAO", F::Texto},
                                {"IF_CODIGO_UNIDADE", F::Texto},
                                {"IF_DATA_EMPENHO", F::Bruto},
                                {"IF_EMPENHO", F::Texto},
                                {"IF_DATA_LIQUIDACAO", F::Bruto},
                                {"IF_TIPO_NOTA", F::Texto},
                                {"IF_NUMERO_NOTA", F::Texto},
                                {"IF_SEQ_ITEM", F::Texto},
                                {"IF_ITEM", F::Texto},
                                {"IF_UNIDADE_COMPRA", F::Texto},
                                {"IF_QUANTIDADE_COMPRADA", F::Valor},
                                {"IF_VALOR_UNITARIO", F::Valor},
                                {"IF_VALOR_TOTAL", F::Valor}});
    if (codigo == u"604")
        return elemento::lidos({{"NP_EXERCICIO", F::Bruto},
                                {"NP_CODIGO_ORGAO", F::Texto},
                                {"NP_CODIGO_UNIDADE", F::Texto},
                                {"NP_DATA_EMPENHO", F::Bruto},
                                {"NP_EMPENHO", F::Texto},
                                {"NP_SUBEMPENHO", F::Texto},
                                {"NP_NOTA", F::Texto},
                                {"NP_DATA_REFERENCIA", F::Bruto},
                                {"NP_NUM_DOC_CAIXA", F::Texto},
                                {"NP_DATA_NOTA", F::Bruto},
                                {"NP_VALOR_NOTA", F::Valor},
                                {"NP_EMENHADO_APAGAR", F::Valor},
                                {"NP_CPF_RESPON_PAGAMENTO", F::Texto},
                                {"NP_RESPON_PAGAMENTO", F::Texto}});
    // The cheque number is the one field trimmed here; bank, agency and account go out in the
    // plain text form.
    if (codigo == u"605")
        return elemento::lidos({{"CP_EXERCICIO", F::Bruto},
                                {"CP_CODIGO_ORGAO", F::Texto},
                                {"CP_CODIGO_UNIDADE", F::Texto},
                                {"CP_DATA_EMPENHO", F::Bruto},
                                {"CP_EMPENHO", F::Texto},
                                {"CP_SUBEMPENHO", F::Texto},
                                {"CP_NOTA", F::Texto},
                                {"CP_BANCO", F::Texto},
                                {"CP_AGENCIA", F::Texto},
                                {"CP_CONTA", F::Texto},
                                {"CP_CHEQUE", F::TextoAparado},
                                {"CP_DATA_REFERENCIA", F::Bruto},
                                {"CP_DATA_CHEQUE", F::Bruto},
                                {"CP_VALOR_NOTA", F::Valor},
                                {"CP_TIPO", F::Bruto}});
    if (codigo == u"613")
        // The reference date after the payroll's.
        return elemento::lidos({{"PF_EXERCICIO", F::Bruto},
                                {"PF_CODIGO_ORGAO", F::Texto},
                                {"PF_CODIGO_UNIDADE", F::Texto},
                                {"PF_DATA_EMPENHO", F::Bruto},
                                {"PF_EMPENHO", F::Texto},
                                {"PF_SUBEMPENHO", F::Texto},
                                {"PF_NOTA", F::Texto},
                                {"PF_DATA_COMPET_FOLHA", F::Bruto},
                                {"PF_TIPO_FOLHA", F::Texto},
                                {"PF_DATA_FOLHA", F::Bruto},
                                {"PF_DATA_REFERNECIA", F::Bruto},
                                {"PF_VALOR_FOLHA", F::Valor}});
    if (codigo == u"606")
        return elemento::lidos({{"AE_EXERCICIO", F::Bruto},
                                {"AE_CODIGO_ORGAO", F::Texto},
                                {"AE_CODIGO_UNIDADE", F::Texto},
                                {"AE_DATA_EMPENHO", F::Bruto},
                                {"AE_EMPENHO", F::Texto},
                                {"AE_NOTA_ANULADA", F::Texto},
                                {"AE_DATA_REFERENCIA", F::Bruto},
                                {"AE_DATA_ANULACAO", F::Bruto},
                                {"AE_MODALIDADE", F::Texto},
                                {"AE_HISTORICO", F::Texto},
                                {"AE_VALOR_ANTERIOR", F::Valor},
                                {"AE_VALOR_NOTA_ANULADO", F::Valor},
                                {"AE_VALOR_ATUAL", F::Valor}});
    if (codigo == u"608")
        // One form for every exercise: the agreement columns as stored, never
        // the transfer code and reference the 2011-2014 writer also kept.
        return elemento::lidos({{"OR_EXERCICIO", F::Bruto},
                                {"OR_CODIGO_ORGAO", F::Texto},
                                {"OR_CODIGO_UNIDADE", F::Texto},
                                {"OR_DATA_EMPENHO", F::Bruto},
                                {"OR_EMPENHO", F::Texto},
                                {"OR_TIPO", F::Texto},
                                {"OR_SEQ", F::Texto},
                                {"OR_DATA_CONVENIO", F::Bruto},
                                {"OR_SEQ_CONVENIO", F::Bruto},
                                {"OR_VALOR", F::Valor},
                                {"OR_ESPECIFICACAO", F::Texto}});
    // Like 611 further down, this line has no amount: the reversal is described by its dates,
    // counter and justification.
    if (codigo == u"610")
        return elemento::lidos({{"EL_EXERCICIO", F::Bruto},
                                {"EL_CODIGO_ORGAO", F::Texto},
                                {"EL_CODIGO_UNIDADE", F::Texto},
                                {"EL_DATA_EMPENHO", F::Bruto},
                                {"EL_EMPENHO", F::Texto},
                                {"EL_DATA_LIQUIDACAO", F::Bruto},
                                {"EL_DATA_ESTORNO", F::Bruto},
                                {"EL_DATA_REFERENCIA", F::Bruto},
                                {"EL_CONTADOR", F::Texto},
                                {"EL_JUSTIFICATIVA", F::Texto}});
    // The payment note's column is DP_NOTA_PAGAMENTO in this table, where 604, 605 and 613 use the
    // short _NOTA.
    if (codigo == u"609")
        return elemento::lidos({{"DP_EXERCICIO", F::Bruto},
                                {"DP_CODIGO_ORGAO", F::Texto},
                                {"DP_CODIGO_UNIDADE", F::Texto},
                                {"DP_DATA_EMPENHO", F::Bruto},
                                {"DP_EMPENHO", F::Texto},
                                {"DP_SUBEMPENHO", F::Texto},
                                {"DP_NOTA_PAGAMENTO", F::Texto},
                                {"DP_CONTAEXTRA", F::Bruto},
                                {"DP_DATA_REFERENCIA", F::Bruto},
                                {"DP_VALOR", F::Valor},
                                {"DP_CLASSIFICACAO", F::Texto}});
    if (codigo == u"607") {
        // No exercise; the destination account trimmed, the origin as stored;
        // ends with the row's own competence MMYYYY rearranged as YYYYMM.
        std::vector<ElementoSim> l = elemento::lidos({{"EF_DATA_ESTORNO", F::Bruto},
                                                      {"EF_SEQ_DIA", F::Bruto},
                                                      {"EF_TIPO_REGISTRO", F::Texto},
                                                      {"EF_NUM_BANCO_ORIGINAL", F::Texto},
                                                      {"EF_NUM_AGENCIA_ORIGINAL", F::Texto},
                                                      {"EF_NUM_CONTA_ORIGINAL", F::Texto},
                                                      {"EF_DOC_BANCARIO_ORIGINAL", F::Texto},
                                                      {"EF_NUM_BANCO_DESTINO", F::Texto},
                                                      {"EF_NUM_AGENCIA_DESTINO", F::Texto},
                                                      {"EF_NUM_CONTA_DESTINO", F::TextoAparado},
                                                      {"EF_VALOR", F::Valor},
                                                      {"EF_MOTIVO", F::Texto},
                                                      {"EF_TIPO_DOC_ORIGINAL", F::Texto}});
        l.push_back(elemento::linha(F::Bruto, [](ExecucaoRegistroSim &, const RegistroSim &r) {
            const QString c = r.value(QStringLiteral("EF_COMPETENCIA")).toString();
            // 032015 is cut into 2015 and 03 and goes out as 201503; an empty competence gives an
            // empty field.
            return QVariant(c.mid(2, 4) + c.left(2));
        }));
        return l;
    }
    if (codigo == u"611")
        return elemento::lidos({{"EG_EXERCICIO", F::Bruto},
                                {"EG_CODIGO_ORGAO", F::Texto},
                                {"EG_CODIGO_UNIDADE", F::Texto},
                                {"EG_DATA_EMPENHO", F::Bruto},
                                {"EG_EMPENHO", F::Texto},
                                {"EG_SUBEMPENHO", F::Texto},
                                {"EG_NP_ESTORNADA", F::Texto},
                                {"EG_DATA_ESTORNO", F::Bruto},
                                {"EG_DATA_REFERENCIA", F::Bruto},
                                {"EG_CONTADOR", F::Texto},
                                {"EG_JUSTIFICATIVA", F::Texto}});
    if (codigo == u"614") {
        // Fifteen fields for every year, and three more at the end from 2016 on. The year is that
        // of the competence, unlike 601, which goes by the context's exercise. Comparing it as
        // text gives the same order as numbers because the years have four digits: "2015" < "2016"
        // < "2017".
        std::vector<ElementoSim> l = elemento::lidos({{"XD_EXERCICIO", F::Bruto},
                                                      {"XD_CODIGO_ORGAO", F::Texto},
                                                      {"XD_CODIGO_UNIDADE", F::Texto},
                                                      {"XD_CONTAEXTRA", F::Bruto},
                                                      {"XD_NUM_BANCO", F::Texto},
                                                      {"XD_NUM_AGENCIA", F::Texto},
                                                      {"XD_NUM_CONTA", F::Texto},
                                                      {"XD_DOC_BANCARIO", F::Texto},
                                                      {"XD_DATA_REFERENCIA", F::Bruto},
                                                      {"XD_NUM_DOC_CAIXA", F::Texto},
                                                      {"XD_DATA_DESPESA", F::Bruto},
                                                      {"XD_VALOR_DESPESA", F::Valor},
                                                      {"XD_VALOR_DEDUCAO", F::Valor},
                                                      {"XD_TIPO_DOC", F::Bruto},
                                                      {"XD_CREDOR", F::Texto}});
        // The window's competence year against "2016", compared as text.
        if (ctx.anoCompetencia() >= u"2016")
            elemento::acrescenta(l, elemento::lidos({{"XD_COMPET_SIM", F::Bruto},
                                                     {"XD_VALOR_PRINCIPAL", F::Valor},
                                                     {"XD_VALOR_JUROS", F::Valor}}));
        return l;
    }
    // Reached by 615 too, which is in the catalogue but has no history layout.
    throw std::invalid_argument("expense document without a history line");
}

} // namespace

// Builds the descriptor that exports again, for a competence, the rows a writer has staged: it
// takes the writer's descriptor, changes how that reads back, and has ReescritaSim put the history
// layout in place of the monthly one. The layout is asked for first, so a kind without one fails
// before anything else is built.
DescricaoRegistroSim HistoricoDocumentoDespesaSim(const QString &codigo, const SimContexto &ctx)
{
    const std::vector<ElementoSim> layout = layoutHistoricoDocumento(codigo, ctx);
    // Takes the context's exercise directly instead of PerfilSim::de, the same exercise by which
    // the layouts of 601 and 612 are chosen.
    const PerfilSim perfil{ctx.Exercicio, ctx.PorGoverno};
    DescricaoRegistroSim escritor = DescricaoRegistroDocumentoSim(codigo, perfil);
    // Selected by the competence (the table's letters, RP's OR), whatever the writer reads back by.
    escritor.colunaCompetencia = DescricaoDocumentoDespesaSim(codigo, perfil).prefixo + QStringLiteral("_COMPETENCIA");
    // Goes with the change of column above. For 604 the writer reads by year and month over
    // NP_DATA_REFERENCIA; left on, that form would now be applied to NP_COMPETENCIA, which holds a
    // competence and not a date.
    escritor.leituraAnoMes = false;
    // Without a send type the export takes the competence's rows whatever they were marked with.
    escritor.leituraEnvio.clear();
    DescricaoRegistroSim d = ReescritaSim(escritor, InicioLinhaSim::Municipio, layout);
    // Set on the rewritten descriptor, the one returned; the writer's is just the starting point
    // and is dropped here.
    d.codigoLinha = codigo;
    return d;
}
