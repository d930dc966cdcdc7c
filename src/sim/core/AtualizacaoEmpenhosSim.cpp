/*
 * Rewrites the creditor, contract, tender and works columns of commitment rows already staged in
 * SIM_NE601, marks them, and writes the marked rows to a new file, month by month from the
 * context's month to December. Atz2010Click and Atz2009Click run the same enviaAtualizacao with
 * different profiles, which choose the rules, the SQL, the folder and the transaction scope. For
 * each month enviaMes sets the competence and folder, atualizaMes refreshes the rows, and
 * ExecutaRegistroSim writes the file from the description. The mark in TPENVIO links the two
 * halves, so the refresh must come before the file.
 */
#include "AtualizacaoEmpenhosSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "sim/blocks/licitacao/ContratosSim.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimAntigo.h"
#include "sim/core/SimPreparacao.h"
#include "platform/Text.h"
#include "platform/Documents.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>

namespace {

// The refreshed columns of one commitment; the defaults where no rule finds anything.
struct Atualizacao {
    QString cpfGestorContrato, numeroContrato;
    int dataContrato = 0;
    QString tipoOsc, numeroOsc;
    int dataOsc = 0;
    QString numeroLicitacao;
    int dataLicitacao = 0;
    // Replaced by the profile's processoSemLicitacao in atualizacaoDe before a rule runs.
    QString tipoProcessoLicitacao = QStringLiteral("F");
    QString tipoDocCredor, numeroDocCredor;
    QString nomeCredor, enderecoCredor, foneCredor, cepCredor, cidadeCredor, ufCredor;
    int dataInicioObra = 0;
    QString tipoObra, seqObra;
};

QString texto(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// An empty text is stored empty, not null.
QVariant gravado(const QString &s)
{
    // A null bound here would also make the <> comparisons of the 2009 UPDATE unknown, so a
    // contract number that is now absent would not count as a change.
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

bool naturezaDeFolha(const QString &natureza)
{
    static const QStringList folha{QStringLiteral("319001"), QStringLiteral("319003"), QStringLiteral("319009"),
                                   QStringLiteral("319011"), QStringLiteral("319016")};
    // Only the first six characters count: 31901101 gives 319011 and is payroll, 33903000 gives
    // 339030 and is not.
    return folha.contains(natureza.left(6));
}

// The look-ups of one send, each row read once per key.
class ConsultasAtualizacao {
public:
    // Holds a reference, so the database must outlive the object. One object serves the whole
    // send, which works because the UPDATEs here touch SIM_NE601 and no look-up reads that table.
    explicit ConsultasAtualizacao(platform::Database &db) : m_db(db) {}

    // The first row of a keyed look-up (empty when there is none).
    const QVariantList &linha(const QString &sql, const QVariant &chave)
    {
        // Rows are kept per SQL text and then per key as text. The reference returned points into
        // the QHash of that SQL, so it can be lost when the same SQL is looked up with a new key;
        // a look-up with other SQL leaves it alone.
        auto &porChave = m_linhas[sql];
        const QString k = texto(chave);
        const auto it = porChave.constFind(k);
        if (it != porChave.constEnd())
            return *it;
        auto q = consulta(sql);
        q.bind(QStringLiteral("K"), chave).exec();
        QVariantList valores;
        if (q.next())
            for (int i = 0; i < q.columnCount(); ++i)
                valores << q.value(i);
        // A key with no row is stored too, as an empty list, so it is not queried again.
        return *porChave.insert(k, valores);
    }

    // CIDADEDESC of the creditor's PESCIDADE, a text holding the city's code
    // (a text that is no code of one to nine digits names none).
    QString cidade(const QVariant &pesCidade)
    {
        // A text of 12 with spaces around it looks up city 12, while 12A or a ten-digit text gives
        // an empty name with no query. Nine digits also stay within a 32-bit integer.
        const QString codigo = texto(pesCidade).trimmed();
        if (codigo.isEmpty() || codigo.size() > 9
            || !std::all_of(codigo.cbegin(), codigo.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return {};
        return texto(
            linha(QStringLiteral("SELECT CIDADEDESC FROM CIDADE WHERE CIDADECOD = :K"), codigo.toLongLong()).value(0));
    }

    platform::Query consulta(const QString &sql)
    {
        auto it = m_consultas.find(sql);
        if (it == m_consultas.end())
            it = m_consultas.emplace(sql, m_db.query(sql)).first;
        return it->second;
    }

private:
    platform::Database &m_db;
    std::map<QString, platform::Query> m_consultas;
    std::map<QString, QHash<QString, QVariantList>> m_linhas;
};

// regraContrato reads these columns by position, so their order matters. The highest ADCADITIVO
// wins, and the highest ADCCOD among equals.
const QString SqlAditivos = QStringLiteral(
    "SELECT FIRST 1 A.ADCADITIVO, A.ADCMODALIDADE, C.CTRCOD, C.CTRNUMERO, C.CTRTIPO FROM ADITIVOCONTRATO A "
    "JOIN CONTRATOS C ON C.CTRCOD = A.ADCCONTRATO WHERE A.ADCCONTRATO = :K ORDER BY A.ADCADITIVO DESC, A.ADCCOD DESC");
const QString SqlContrato = QStringLiteral(
    "SELECT FIRST 1 CO_CPF_GESTOR, CO_NUM_CONTRATO, CO_DATA_CONTRATO FROM SIM_CO511 WHERE CO_NUM_CONTRATO = :K");
const QString SqlParceria = QStringLiteral(
    "SELECT FIRST 1 PS_TP_INSTRUMENTO, PS_NUM_INTRUMENTO, PS_DT_INSTRUMENTO FROM SIM_PS537 WHERE PS_NUM_INTRUMENTO = :K");
const QString SqlLicitacao =
    QStringLiteral("SELECT LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE FROM LICITACAO WHERE LICCOD = :K");
const QString SqlProcesso = QStringLiteral("SELECT FIRST 1 LI_DATA_PROCESSO FROM SIM_LI501 WHERE LI_NUMERO = :K");
const QString SqlObra =
    QStringLiteral("SELECT FIRST 1 OS_DATA_INICIO, OS_TIPO FROM SIM_OS901 WHERE OS_NUMERO = :K");

// Finds the contract through its latest amendment row; without one the fields keep their defaults.
// The staged contract is searched by the document number built from amendment and contract, then
// by the plain contract number.
void regraContrato(ConsultasAtualizacao &c, const platform::Query &e, Atualizacao &a)
{
    const qint64 contrato = e.integer(QStringLiteral("EMPCONTRATO"));
    if (contrato <= 0)
        return;
    const QVariantList &aditivo = c.linha(SqlAditivos, contrato);
    if (aditivo.isEmpty())
        return;
    const QString ctrNumero = texto(aditivo.value(3));
    QString procurado = NumeroDocumentoContratoSim(texto(aditivo.value(1)), ctrNumero, texto(aditivo.value(2)),
                                                   texto(aditivo.value(0)), false);
    const QVariantList *co = &c.linha(SqlContrato, procurado);
    if (co->isEmpty()) {
        procurado = ctrNumero;
        co = &c.linha(SqlContrato, procurado);
    }
    if (!co->isEmpty()) {
        a.cpfGestorContrato = texto(co->value(0));
        a.numeroContrato = texto(co->value(1));
        a.dataContrato = co->value(2).toInt();
    }
    // A contract type above 3 may be a partnership, searched by the number tried last above. When
    // one is found the contract fields are cleared, so the row names either a partnership or a
    // contract, not both; when none is found the contract stays.
    if (aditivo.value(4).toInt() > 3) {
        const QVariantList &ps = c.linha(SqlParceria, procurado);
        if (!ps.isEmpty()) {
            a.tipoOsc = texto(ps.value(0));
            a.numeroOsc = texto(ps.value(1));
            a.dataOsc = ps.value(2).toInt();
            a.cpfGestorContrato.clear();
            a.numeroContrato.clear();
            a.dataContrato = 0;
        }
    }
}

void regraLicitacao(ConsultasAtualizacao &c, const platform::Query &e, Atualizacao &a)
{
    const qint64 licitacao = e.integer(QStringLiteral("EMPLICITACAO"));
    if (licitacao <= 0)
        return;
    const QVariantList &l = c.linha(SqlLicitacao, licitacao);
    if (l.isEmpty())
        return;
    a.numeroLicitacao = texto(l.value(0));
    // First the tender's own date, then the staged process date over it when SIM_LI501 has that
    // number.
    a.dataLicitacao = DataInteiraSim(l.value(1));
    const QVariantList &li = c.linha(SqlProcesso, a.numeroLicitacao);
    if (!li.isEmpty())
        a.dataLicitacao = li.value(0).toInt();
    // Modality 0 gives D, 7 gives I, 8 gives R and P gives P; another value, an empty one
    // included, gives N.
    const QString modalidade = texto(l.value(2));
    if (modalidade == QLatin1String("0"))
        a.tipoProcessoLicitacao = QStringLiteral("D");
    else if (modalidade == QLatin1String("7"))
        a.tipoProcessoLicitacao = QStringLiteral("I");
    else if (modalidade == QLatin1String("8"))
        a.tipoProcessoLicitacao = QStringLiteral("R");
    else if (modalidade == QLatin1String("P"))
        a.tipoProcessoLicitacao = QStringLiteral("P");
    else
        a.tipoProcessoLicitacao = QStringLiteral("N");
}

// The 2009 layout: the contract's SIM row by its number, the tender's by its
// number (LICITACAO alone without one).
const QString SqlContrato2009 = QStringLiteral(
    "SELECT FIRST 1 S.CO_CPF_GESTOR, S.CO_NUM_CONTRATO, S.CO_DATA_CONTRATO FROM CONTRATOS C "
    "JOIN SIM_CO511 S ON S.CO_NUM_CONTRATO = C.CTRNUMERO WHERE C.CTRCOD = :K");
// The LEFT JOIN keeps a tender that has no staged row: S.LI_NUMERO then comes back null, which
// regraLicitacao2009 tests to fall back on LICITACAO's number and date.
const QString SqlLicitacao2009 = QStringLiteral(
    "SELECT FIRST 1 L.LICNUMERO, L.LICDATA, S.LI_NUMERO, S.LI_DATA_ABERTURA FROM LICITACAO L "
    "LEFT JOIN SIM_LI501 S ON S.LI_NUMERO = L.LICNUMERO WHERE L.LICCOD = :K");

// One join does the search: a contract without a staged row of the same number gives no row and
// the fields stay at their defaults. Amendments and partnerships are not looked at here.
void regraContrato2009(ConsultasAtualizacao &c, const platform::Query &e, Atualizacao &a)
{
    const qint64 contrato = e.integer(QStringLiteral("EMPCONTRATO"));
    if (contrato <= 0)
        return;
    const QVariantList &co = c.linha(SqlContrato2009, contrato);
    if (co.isEmpty())
        return;
    a.cpfGestorContrato = texto(co.value(0));
    a.numeroContrato = texto(co.value(1));
    a.dataContrato = co.value(2).toInt();
}

void regraLicitacao2009(ConsultasAtualizacao &c, const platform::Query &e, Atualizacao &a)
{
    const qint64 licitacao = e.integer(QStringLiteral("EMPLICITACAO"));
    if (licitacao <= 0)
        return;
    const QVariantList &l = c.linha(SqlLicitacao2009, licitacao);
    if (l.isEmpty())
        return;
    // A tender found gives N whatever its modality; without one the profile's D stays.
    a.tipoProcessoLicitacao = QStringLiteral("N");
    if (!l.value(2).isNull()) {
        a.numeroLicitacao = texto(l.value(2));
        a.dataLicitacao = l.value(3).toInt();
    } else {
        a.numeroLicitacao = texto(l.value(0));
        a.dataLicitacao = DataInteiraSim(l.value(1));
    }
}

// A type other than 1, 2 and 6 outside the payroll natures keeps an empty number.
void regraCredor(const SimContexto &ctx, const platform::Query &e, Atualizacao &a)
{
    const QString tipo = e.text(QStringLiteral("PESTIPO"));
    a.tipoDocCredor = tipo;
    if (tipo == QLatin1String("1"))
        a.numeroDocCredor = e.text(QStringLiteral("PESCNPJ"));
    else if (tipo == QLatin1String("2"))
        a.numeroDocCredor = e.text(QStringLiteral("PESCPF"));
    const bool folha = naturezaDeFolha(e.text(QStringLiteral("EMPNATUREZA")));
    // Type 6 outside the payroll natures is turned into type 1 with the entity's own CNPJ.
    if (tipo == QLatin1String("6")) {
        if (folha) {
            a.numeroDocCredor = QStringLiteral("Folha de Pagamento");
        } else {
            a.tipoDocCredor = QStringLiteral("1");
            a.numeroDocCredor = ctx.CnpjEntidadeSim;
        }
    }
    // The nature has the last word, so this stays at the end: a type 2 creditor with nature
    // 31901100 loses the CPF set above and goes as type 6, Folha de Pagamento.
    if (folha) {
        a.numeroDocCredor = QStringLiteral("Folha de Pagamento");
        a.tipoDocCredor = QStringLiteral("6");
    }
}

void regraObra(ConsultasAtualizacao &c, const platform::Query &e, Atualizacao &a)
{
    const qint64 obra = e.integer(QStringLiteral("EMPOBRA"));
    if (obra <= 0)
        return;
    // SIM_OS901 is searched by the code padded to four digits: work 37 becomes 0037, and 12345
    // stays as it is.
    const QString numero = QStringLiteral("%1").arg(obra, 4, 10, QLatin1Char('0'));
    const QVariantList &os = c.linha(SqlObra, numero);
    if (os.isEmpty())
        return;
    a.dataInicioObra = os.value(0).toInt();
    a.tipoObra = texto(os.value(1));
    a.seqObra = numero;
}

// What the send of the window's later layouts and the 2009 send do differently.
struct PerfilAtualizacao {
    QString titulo;                  // Label3
    QString colunaMes;               // EMPENHO's date whose month picks the commitments
    bool unidadeNosEmpenhos = false; // MaskEdit2 narrows the commitments as well as the lines
    bool limpaMarcas = false;        // the exercise's earlier marks cleared first
    bool transacaoPorMes = false;    // else one transaction for the whole send
    // Each month gets a folder of its own, named by the competence; otherwise the year's months
    // share one.
    bool pastaPorCompetencia = false;
    bool etapaProcessos = false;     // the "21/57" step after each month
    QString processoSemLicitacao;    // the tender process type when no tender is found
    // Both rules and descricao must be set: they are called with no null check.
    void (*contrato)(ConsultasAtualizacao &, const platform::Query &, Atualizacao &) = nullptr;
    void (*licitacao)(ConsultasAtualizacao &, const platform::Query &, Atualizacao &) = nullptr;
    // Must name the parameters atualizaMes binds; comParceria says whether the three partnership
    // ones are among them.
    QString sqlAtualiza;
    bool comParceria = false;        // the partnership columns rewritten too
    DescricaoRegistroSim (*descricao)(const SimContexto &) = nullptr;
};

// Works out the new values of one commitment from the current row of e. The default process type
// goes in before the tender rule, which overwrites it only when a tender is found.
Atualizacao atualizacaoDe(const PerfilAtualizacao &p, ConsultasAtualizacao &c, const SimContexto &ctx,
                          const platform::Query &e)
{
    Atualizacao a;
    a.tipoProcessoLicitacao = p.processoSemLicitacao;
    p.contrato(c, e, a);
    p.licitacao(c, e, a);
    regraCredor(ctx, e, a);
    const QString nome = RemoveCaracteresInvalidos(e.text(QStringLiteral("PESNOME")));
    // The check is on the cleaned name: one of 8 characters gets the prefix, one of 10 is kept.
    a.nomeCredor = nome.size() < 10 ? QStringLiteral("Nome credor - ") + nome : nome;
    const QString cidade = c.cidade(e.value(QStringLiteral("PESCIDADE")));
    const QString cep = e.text(QStringLiteral("PESCEP"));
    const QString uf = e.text(QStringLiteral("PESUF"));
    // The address carries the CEP and state as stored, while cepCredor and ufCredor below may be
    // replaced by defaults. The joined text is cleaned as a whole.
    a.enderecoCredor = RemoveCaracteresInvalidos(e.text(QStringLiteral("PESENDERECO")) + u','
                                                 + e.text(QStringLiteral("PESBAIRRO")) + QStringLiteral(",CEP") + cep
                                                 + u',' + cidade + u',' + uf);
    a.foneCredor = e.text(QStringLiteral("PESTELEFONE")).left(11);
    // A CEP under 8 characters gives way to the entity's, and a state for which ValidaUf returns 0
    // becomes CE.
    a.cepCredor = cep.size() < 8 ? ctx.CepEntidadeSim : cep;
    a.cidadeCredor = cidade.left(30);
    a.ufCredor = ValidaUf(uf) == 0 ? QStringLiteral("CE") : uf;
    regraObra(c, e, a);
    return a;
}

// Shared start of both UPDATEs, kept without a WHERE so that the later layouts can add the
// partnership columns to the SET list before LinhaAtualizada closes it.
const char *const ColunasAtualizadas =
    "UPDATE SIM_NE601 SET NE_CPF_GESTOR_CONTRATO = :CPFGESTOR, NE_NUMERO_CONTRATO = :CONTRATO, "
    "NE_DATA_CONTRATO = :DATACONTRATO, NE_NUMERO_LICITACAO = :LICITACAO, NE_DATA_LICITACAO = :DATALICITACAO, "
    "NE_TIPO_PROCESSO_LICITACAO = :TIPOPROCESSO, NE_TIPO_DOC_CREDOR = :TIPODOC, NE_NUMERO_DOC_CREDOR = :DOC, "
    "NE_NOME_CREDOR = :NOME, NE_ENDERECO_CREDOR = :ENDERECO, NE_FONE_CREDOR = :FONE, NE_CEP_CREDOR = :CEP, "
    "NE_CIDADE_CREDOR = :CIDADE, NE_UF_CREDOR = :UF, NE_DATA_INICIO_OBRA = :INICIOOBRA, NE_TIPO_OBRA = :TIPOOBRA, "
    "NE_SEQ_OBRA = :SEQOBRA, TPENVIO = :MARCA";
// The number and the competence alone pick the row: a commitment not staged in this competence
// updates nothing and raises no error.
const char *const LinhaAtualizada = " WHERE NE_EMPENHO = :EMPENHO AND NE_COMPETENCIA = :COMPETENCIA";

// The later layouts: every row of the commitment refreshed, its partnership too.
const QString SqlAtualiza = QString::fromLatin1(ColunasAtualizadas)
    + QStringLiteral(", NE_TP_OSC = :TPOSC, NE_NUMERO_OSC = :NUMOSC, NE_DT_OSC = :DTOSC")
    + QString::fromLatin1(LinhaAtualizada);
// The 2009 layout: only a row where one of the five compared columns differs
// (a null stored value never does).
const QString SqlAtualiza2009 = QString::fromLatin1(ColunasAtualizadas) + QString::fromLatin1(LinhaAtualizada)
    + QStringLiteral(" AND (NE_NUMERO_CONTRATO <> :CONTRATO OR NE_NUMERO_LICITACAO <> :LICITACAO "
                     "OR NE_NUMERO_DOC_CREDOR <> :DOC OR NE_SEQ_OBRA <> :SEQOBRA "
                     "OR NE_TIPO_PROCESSO_LICITACAO <> :TIPOPROCESSO)");

// The month's commitments (by the profile's date's month, whatever its year)
// with their creditor.
QString juncoesAtualizacao(const PerfilAtualizacao &p, const SimContexto &ctx)
{
    // Used by both the count and the select in atualizaMes, so the total and the rows read come
    // from the same conditions.
    QString sql = QStringLiteral("FROM EMPENHO E JOIN PESSOA P ON E.EMPPESSOA = P.PESCOD WHERE EXTRACT(MONTH FROM E.")
        + p.colunaMes + QStringLiteral(") = :MES");
    if (p.unidadeNosEmpenhos && !ctx.OrgaoUnidadeSim.isEmpty())
        sql += QStringLiteral(" AND E.EMPORGAO = :ORGAOATZ AND E.EMPUNIDADE = :UNIDADEATZ");
    return sql;
}

void atualizaMes(const PerfilAtualizacao &p, ConsultasAtualizacao &c, SimContexto &ctx, int mes)
{
    platform::Params pMes{{QStringLiteral("MES"), mes}};
    // The same test as in juncoesAtualizacao: the two placeholders are in the SQL only under it,
    // so both must change together. A code of 0203 gives 02 for EMPORGAO and 03 for EMPUNIDADE.
    if (p.unidadeNosEmpenhos && !ctx.OrgaoUnidadeSim.isEmpty()) {
        pMes.emplace_back(QStringLiteral("ORGAOATZ"), ctx.OrgaoUnidadeSim.left(2));
        pMes.emplace_back(QStringLiteral("UNIDADEATZ"), ctx.OrgaoUnidadeSim.mid(2, 2));
    }
    const QString juncoes = juncoesAtualizacao(p, ctx);
    auto contagem = c.consulta(QStringLiteral("SELECT COUNT(*) ") + juncoes);
    contagem.bind(pMes).exec();
    const int total = contagem.next() ? contagem.value(0).toInt() : 0;

    auto empenhos = c.consulta(
        QStringLiteral("SELECT E.EMPNUMERO, E.EMPCONTRATO, E.EMPLICITACAO, E.EMPNATUREZA, E.EMPOBRA, P.PESNOME, "
                       "P.PESENDERECO, P.PESBAIRRO, P.PESCIDADE, P.PESUF, P.PESCEP, P.PESTIPO, P.PESCPF, P.PESCNPJ, "
                       "P.PESTELEFONE ")
        + juncoes + QStringLiteral(" ORDER BY E.EMPNUMERO"));
    empenhos.bind(pMes).exec();
    auto atualiza = c.consulta(p.sqlAtualiza);
    int feitos = 0;
    while (empenhos.next()) {
        ctx.progressoItens(++feitos, total);
        const QString numero = empenhos.text(QStringLiteral("EMPNUMERO"));
        if (ctx.mostraDado)
            ctx.mostraDado(numero);
        const Atualizacao a = atualizacaoDe(p, c, ctx, empenhos);
        // These names exist only in SqlAtualiza. They are bound before the rest and executed with
        // it in the statement below.
        if (p.comParceria)
            atualiza.bind({{QStringLiteral("TPOSC"), gravado(a.tipoOsc)},
                           {QStringLiteral("NUMOSC"), gravado(a.numeroOsc)},
                           {QStringLiteral("DTOSC"), a.dataOsc}});
        // MARCA is the value the file's description later filters on, so a row this UPDATE does
        // not reach is not marked by it. In the 2009 SQL that includes a row with none of the five
        // compared columns changed, even when another, such as the phone, differs.
        atualiza
            .bind({{QStringLiteral("CPFGESTOR"), gravado(a.cpfGestorContrato)},
                   {QStringLiteral("CONTRATO"), gravado(a.numeroContrato)},
                   {QStringLiteral("DATACONTRATO"), a.dataContrato},
                   {QStringLiteral("LICITACAO"), gravado(a.numeroLicitacao)},
                   {QStringLiteral("DATALICITACAO"), a.dataLicitacao},
                   {QStringLiteral("TIPOPROCESSO"), gravado(a.tipoProcessoLicitacao)},
                   {QStringLiteral("TIPODOC"), gravado(a.tipoDocCredor)},
                   {QStringLiteral("DOC"), gravado(a.numeroDocCredor)},
                   {QStringLiteral("NOME"), gravado(a.nomeCredor)},
                   {QStringLiteral("ENDERECO"), gravado(a.enderecoCredor)},
                   {QStringLiteral("FONE"), gravado(a.foneCredor)},
                   {QStringLiteral("CEP"), gravado(a.cepCredor)},
                   {QStringLiteral("CIDADE"), gravado(a.cidadeCredor)},
                   {QStringLiteral("UF"), gravado(a.ufCredor)},
                   {QStringLiteral("INICIOOBRA"), a.dataInicioObra},
                   {QStringLiteral("TIPOOBRA"), gravado(a.tipoObra)},
                   {QStringLiteral("SEQOBRA"), gravado(a.seqObra)},
                   {QStringLiteral("MARCA"), MarcaAtualizacaoSim},
                   {QStringLiteral("EMPENHO"), numero},
                   {QStringLiteral("COMPETENCIA"), ctx.Competencia}})
            .exec();
        ctx.eventos();
    }
}

// The month's earlier files of the update folder; one that cannot be deleted is said and left.
void limpaPasta(const SimContexto &ctx)
{
    const QDir pasta(ctx.PastaSaida);
    // A folder not there yet has nothing to clear; enviaMes creates it right after this call.
    if (!pasta.exists())
        return;
    // The months of a year can share the folder, so the patterns carry year and month: March 2010
    // removes names such as NE201003.DCD and leaves those of April.
    const QString anoMes = ctx.anoCompetencia() + ctx.mesCompetencia();
    const struct {
        const char *prefixo;
        const char *extensao;
    } padroes[] = {{"??", ".BAL"}, {"??", ".LCO"}, {"??", ".DCD"}, {"BD", ".BAL"}};
    for (const auto &p : padroes) {
        const QString extensao = QString::fromLatin1(p.extensao);
        const QStringList nomes =
            pasta.entryList({QString::fromLatin1(p.prefixo) + anoMes + extensao}, QDir::Files | QDir::Hidden);
        for (const QString &nome : nomes)
            if (!QFile::remove(pasta.filePath(nome)))
                SimInforma(QStringLiteral("Não consegui excluir ") + ctx.Competencia + extensao + nome);
    }
}

} // namespace

QString PastaAtualizacaoSim(const SimContexto &ctx)
{
    // No competence in the path: the year's months write to the same folder.
    return PastaSaidaSim({ctx.CodigoMunicipio, PalavraTipoEntidadeSim(ctx.TipoEntidadeSim),
                          QString::number(ctx.Exercicio), ctx.OrgaoUnidadeSim, QStringLiteral("atz")});
}

DescricaoRegistroSim DescricaoAtualizacaoEmpenhosSim(const SimContexto &ctx)
{
    // The layout from 2018: the complementary source only from 2020.
    DescricaoRegistroSim escritor = DescricaoEmpenhosNE601(PerfilSim{std::max(ctx.Exercicio, 2018), false});
    // From here to the unit filter the writer's read-back is narrowed to the competence and the
    // update's mark: leituraAnoMes and leituraPorGoverno are switched off and the writer's own
    // condition is dropped with its parameters.
    escritor.colunaCompetencia = QStringLiteral("NE_COMPETENCIA");
    escritor.leituraAnoMes = false;
    escritor.leituraEnvio = MarcaAtualizacaoSim;
    escritor.leituraPorGoverno = false;
    escritor.condicaoLeitura.clear();
    escritor.parametrosLeitura.clear();
    // With a unit chosen only its rows go to the file. The commitments are not filtered by unit in
    // this send, so rows of other units may be refreshed and marked too.
    if (!ctx.OrgaoUnidadeSim.isEmpty()) {
        escritor.condicaoLeitura = QStringLiteral("NE_CODIGO_ORGAO = :ORGAOATZ AND NE_CODIGO_UNIDADE = :UNIDADEATZ");
        escritor.parametrosLeitura = {{QStringLiteral("ORGAOATZ"), ctx.OrgaoUnidadeSim.left(2)},
                                      {QStringLiteral("UNIDADEATZ"), ctx.OrgaoUnidadeSim.mid(2, 2)}};
    }
    // ReescritaSim takes the adjusted writer, so the read-back settings must be complete before
    // this call; the file's name, destination and total are set on its result.
    DescricaoRegistroSim d = ReescritaSim(escritor);
    d.arquivo = {QStringLiteral("601"), QStringLiteral("NE"), QStringLiteral("DCD"), QStringLiteral("NOTAS DE EMPENHOS"),
                 QStringLiteral("B"), QStringLiteral("23")};
    d.destino = DestinoArquivoSim::Saida;
    d.colunasSomatorio = {QStringLiteral("NE_VALOR_EMPENHO")};
    return d;
}

QString PastaAtualizacao2009Sim(const SimContexto &ctx)
{
    return PastaSaidaSim({ctx.CodigoMunicipio, PalavraTipoEntidadeSim(ctx.TipoEntidadeSim),
                          QString::number(ctx.Exercicio), ctx.OrgaoUnidadeSim, QStringLiteral("atz"),
                          ctx.Competencia});
}

DescricaoRegistroSim DescricaoAtualizacaoEmpenhos2009Sim(const SimContexto &ctx)
{
    DescricaoRegistroSim escritor = DescricaoEmpenhos2009NE601();
    escritor.colunaCompetencia = QStringLiteral("NE_COMPETENCIA");
    escritor.leituraAnoMes = false;
    escritor.leituraPorGoverno = false;
    // The 2009 writer stages no send type: the mark is a condition of the read-back.
    escritor.leituraEnvio.clear();
    escritor.condicaoLeitura = QStringLiteral("TPENVIO = :MARCAATZ");
    escritor.parametrosLeitura = {{QStringLiteral("MARCAATZ"), MarcaAtualizacaoSim}};
    if (!ctx.OrgaoUnidadeSim.isEmpty()) {
        // Added to the mark's condition, not put in its place: without the mark, rows of the unit
        // that no update touched would be read as well.
        escritor.condicaoLeitura += QStringLiteral(" AND NE_CODIGO_ORGAO = :ORGAOATZ AND NE_CODIGO_UNIDADE = :UNIDADEATZ");
        escritor.parametrosLeitura.emplace_back(QStringLiteral("ORGAOATZ"), ctx.OrgaoUnidadeSim.left(2));
        escritor.parametrosLeitura.emplace_back(QStringLiteral("UNIDADEATZ"), ctx.OrgaoUnidadeSim.mid(2, 2));
    }
    DescricaoRegistroSim d = ReescritaSim(escritor);
    d.arquivo = {QStringLiteral("601"), QStringLiteral("NE"), QStringLiteral("DCD"), QStringLiteral("NOTAS DE EMPENHOS"),
                 QStringLiteral("B"), QStringLiteral("23")};
    d.destino = DestinoArquivoSim::Saida;
    // Every commitment row of the competence, written to the file or not.
    d.somatorioArquivo = [](ExecucaoRegistroSim &x) {
        return Currency::fromVariant(
            x.banco().scalar(QStringLiteral("SELECT SUM(NE_VALOR_EMPENHO) FROM SIM_NE601 WHERE NE_COMPETENCIA = :C"),
                             {{QStringLiteral("C"), x.contexto().Competencia}}));
    };
    return d;
}

namespace {

const PerfilAtualizacao &perfilAtualizacao2010()
{
    static const PerfilAtualizacao p = [] {
        PerfilAtualizacao r;
        r.titulo = QStringLiteral("Notas de Empenhos");
        r.colunaMes = QStringLiteral("EMPDATASIM");
        r.limpaMarcas = true;
        r.etapaProcessos = true;
        r.processoSemLicitacao = QStringLiteral("F");
        r.contrato = regraContrato;
        r.licitacao = regraLicitacao;
        // SqlAtualiza and comParceria go together: its three partnership parameters are bound only
        // when the flag is set.
        r.sqlAtualiza = SqlAtualiza;
        r.comParceria = true;
        r.descricao = DescricaoAtualizacaoEmpenhosSim;
        return r;
    }();
    return p;
}

const PerfilAtualizacao &perfilAtualizacao2009()
{
    static const PerfilAtualizacao p = [] {
        PerfilAtualizacao r;
        r.titulo = QStringLiteral("Notas de Empenho");
        // The 2010 profile picks by EMPDATASIM, this one by EMPDATA, so the same commitment can
        // fall in different months in the two sends.
        r.colunaMes = QStringLiteral("EMPDATA");
        r.unidadeNosEmpenhos = true;
        r.transacaoPorMes = true;
        r.pastaPorCompetencia = true;
        r.processoSemLicitacao = QStringLiteral("D");
        r.contrato = regraContrato2009;
        r.licitacao = regraLicitacao2009;
        r.sqlAtualiza = SqlAtualiza2009;
        r.descricao = DescricaoAtualizacaoEmpenhos2009Sim;
        return r;
    }();
    return p;
}

// A month of the send: its folder, the refresh and the file of the marked rows.
void enviaMes(const PerfilAtualizacao &p, ConsultasAtualizacao &consultas, SimContexto &ctx, platform::Database &db,
              int mes)
{
    if (ctx.mostraPasso)
        ctx.mostraPasso(QString::number(mes) + QStringLiteral("/12"));
    // Set first: the folder, the cleaning, the UPDATE's key and the file's description all read
    // it.
    ctx.Competencia = CompetenciaSim(mes, ctx.Exercicio);
    ctx.PastaSaida = p.pastaPorCompetencia ? PastaAtualizacao2009Sim(ctx) : PastaAtualizacaoSim(ctx);
    limpaPasta(ctx);
    if (!QDir().mkpath(ctx.PastaSaida))
        throw FileError(QStringLiteral("Não foi possível criar a pasta ") + ctx.PastaSaida);
    // Lines and count start empty for each month, so its file does not carry those of the month
    // before.
    ctx.LinhasArquivoSim.clear();
    ctx.ContadorRegistrosSim = 0;
    atualizaMes(p, consultas, ctx, mes);
    // The description is built only now, with the month's competence in the context; it reads back
    // the rows marked just above.
    ExecutaRegistroSim(p.descricao(ctx), ctx, db);
    if (p.etapaProcessos)
        ctx.etapa(QStringLiteral("Processos Administrativos para aquisição de bens e Serviços"),
                  QStringLiteral("21/57"));
    ctx.avancaPasso(12);
}

// Commits even when the work fails: what was sent until then keeps its files,
// marks and register rows.
template <typename Work>
void guardaAteAFalha(platform::Database &db, Work &&work)
{
    platform::Transaction transacao(db);
    try {
        work();
        transacao.commit();
    } catch (...) {
        // A database error in this second commit is dropped so that the work's own error is the
        // one rethrown below.
        try {
            transacao.commit();
        } catch (const DatabaseError &) {
        }
        throw;
    }
}

void enviaAtualizacao(const PerfilAtualizacao &p, SimContexto &ctx, platform::Database &db)
{
    // Read before the loop, since enviaMes overwrites ctx.Competencia. Starting in October sends
    // months 10, 11 and 12, and the context is then left at December.
    const int primeiro = ctx.mesCompetencia().toInt();
    ctx.status(p.titulo);
    ConsultasAtualizacao consultas(db);
    if (p.transacaoPorMes) {
        // A failing month is undone; the months before stay sent.
        for (int mes = primeiro; mes <= 12; ++mes)
            platform::inTransaction(db, [&] { enviaMes(p, consultas, ctx, db, mes); });
    } else {
        guardaAteAFalha(db, [&] {
            // One transaction holds the cleared marks and the months sent. The clearing covers the
            // whole exercise, months before the first one sent included, so their rows lose the
            // update's mark.
            if (p.limpaMarcas)
                // Only this send's marks: the audit resend's stay.
                db.exec(QStringLiteral("UPDATE SIM_NE601 SET TPENVIO = '' WHERE TPENVIO = :MARCA "
                                       "AND SUBSTRING(NE_COMPETENCIA FROM 3 FOR 4) = :ANO"),
                        {{QStringLiteral("MARCA"), MarcaAtualizacaoSim}, {QStringLiteral("ANO"), QString::number(ctx.Exercicio)}});
            for (int mes = primeiro; mes <= 12; ++mes)
                enviaMes(p, consultas, ctx, db, mes);
        });
    }
    SimInforma(QStringLiteral("Atualização do Sim Gerado com Sucesso! Arquivos salvos na Pasta ") + ctx.PastaSaida);
}

} // namespace

void Atz2010Click(SimContexto &ctx, platform::Database &db)
{
    enviaAtualizacao(perfilAtualizacao2010(), ctx, db);
}

void Atz2009Click(SimContexto &ctx, platform::Database &db)
{
    enviaAtualizacao(perfilAtualizacao2009(), ctx, db);
}

void RegistraAtualizacaoEmpenhos(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("Atz2010"), Atz2010Click, JanelaSimAntiga);
    registro.registra(QStringLiteral("Atz2009"), Atz2009Click, JanelaSimAntiga);
}
