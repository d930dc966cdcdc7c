/*
 * Turns documents read from the database into entry rows of REG100 and, for exercises after 2020,
 * into lot headers of the same table. ExecutaConstrutorEcontas takes a builder's description and
 * runs it as one click, inside a transaction; CliqueConstrutor loads the look-ups of the click
 * into CachesLancamentos and then goes pass by pass, document by document, row by row. A row
 * starts from the standard columns, is overwritten by the columns of the pass, the look-up and the
 * fixed row, and is then signed, checked, numbered and inserted. The sequence number and the last
 * event, lot and date live in the shared ContextoEcontas, so what a builder writes depends on
 * those clicked before it. The functions at the end hold the column lists and the text rules that
 * the builders' descriptions are made of.
 */
#include "LancamentosEcontas.h"

#include "econtas/EcontasGerar.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Prompt.h"
#include "platform/Text.h"
#include "platform/Documents.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using platform::Database;

// The kind given to each finding of a click; the profile's paraComErrosDosConstrutores looks for
// this kind after the builders.
const QString TextoErro = QStringLiteral("Erro");

// The rules and descriptions ask for fields by names in capitals, so the names reported by the
// query are brought to capitals before they are stored.
QString nomeMaiusculo(const QString &nome) { return nome.toUpper(); }

// --- The caches of a click ----------------------------------------------------

struct AssinaturaEcontas {
    // Kept without trailing blanks; the look-ups cut the organ they are given the same way before
    // comparing.
    QString orgao;
    // "1" is the type looked up for CPF_ORDENADOR, "2" the one for CPF_CONTADOR.
    QString cargo;
    // Both ends are turned round on loading so that comparing the texts compares the dates; the
    // first and the last day belong to the term.
    QString inicio;   // yyyymmdd
    QString fim;
    QString cpf;
};

// The type decides which document counts: 2 is a person identified by CPF, any other value one
// identified by CNPJ.
struct PessoaEcontas {
    int tipo = 0;
    QString cpf;
    QString cnpj;
    QString nome;
};

// Turns "31122023" into "20231231", a form whose text order is date order. An empty text stays
// empty and sorts before any date.
QString inverteData(const QString &ddmmyyyy)
{
    return ddmmyyyy.mid(4, 4) + ddmmyyyy.mid(2, 2) + ddmmyyyy.left(2);
}

// Cuts blanks at the end and leaves those at the start: "AB  " becomes "AB", " AB" stays. Texts
// padded to a column's width can so be compared with unpadded ones.
QString semBrancosFinais(QString texto)
{
    while (texto.endsWith(QLatin1Char(' ')))
        texto.chop(1);
    return texto;
}

// The tables a click consults for its rows, read once so that a row costs no query of its own.
// Optional tables are loaded when some pass of the description needs them. The content is that of
// the start of the click: a pass that changed one of these tables would not see its change here.
class CachesLancamentos {
public:
    // Looks at the passes whether or not they will be active, since that is decided later, when
    // each pass is reached.
    CachesLancamentos(Database &db, const DescricaoConstrutorEcontas &d)
    {
        // The order by SEQUENCIAL matters: both signature look-ups return the first row that fits,
        // so among overlapping terms the lowest SEQUENCIAL wins.
        platform::Query r = db.query(QStringLiteral(
            "SELECT ORGAO_UNIDADE_GESTORA, IND_TIPO_CARGO, DATA_INICIAL, DATA_FINAL, CPF FROM REG010 ORDER BY SEQUENCIAL"));
        r.exec();
        while (r.next())
            assinaturas.push_back({semBrancosFinais(r.text(QStringLiteral("ORGAO_UNIDADE_GESTORA"))),
                                   r.text(QStringLiteral("IND_TIPO_CARGO")).trimmed(),
                                   inverteData(r.text(QStringLiteral("DATA_INICIAL"))),
                                   inverteData(r.text(QStringLiteral("DATA_FINAL"))),
                                   semBrancosFinais(r.text(QStringLiteral("CPF")))});

        // The histories and the event accounts serve the path from a document's standard history
        // to its event, which a pass takes by naming colunaEvento.
        const bool eventos = std::any_of(d.passes.begin(), d.passes.end(),
                                         [](const PasseConstrutorEcontas &p) { return !p.colunaEvento.isEmpty(); });
        if (eventos) {
            platform::Query h = db.query(QStringLiteral("SELECT * FROM NBCASP_HIST_PADRAO"));
            h.exec();
            while (h.next())
                historicos.insert(h.text(QStringLiteral("CODIGO")).trimmed(), RegistroEcontas::daConsulta(h));
            // The rows are appended to their lists as they come, so this order is also the order
            // in which a document's entry rows are written, unless the pass sorts them by
            // LANCAMENTO.
            platform::Query c = db.query(QStringLiteral(
                "SELECT EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA FROM ECONTAS_EVENTOS_CONTAS "
                "ORDER BY EVENTOTCMPA, EVENTO, CONTA, LANCAMENTO"));
            c.exec();
            // One pass that looks accounts up by the registry's own EVENTO is enough to fill the
            // second index as well.
            const bool doRegistro = std::any_of(d.passes.begin(), d.passes.end(),
                                                [](const PasseConstrutorEcontas &p) { return p.eventoDoRegistro; });
            while (c.next()) {
                const ContaEventoEcontas conta{c.text(QStringLiteral("EVENTO")), c.text(QStringLiteral("CONTA")),
                                               int(c.integer(QStringLiteral("LANCAMENTO"))),
                                               c.text(QStringLiteral("EVENTOTCMPA"))};
                // The same account goes under EVENTOTCMPA here and, when wanted, under EVENTO
                // below; eventoDoRegistro picks the index at look-up time. Keys are trimmed on
                // both sides.
                contasEvento[conta.eventoTcmpa.trimmed()].push_back(conta);
                if (doRegistro)
                    contasRegistro[conta.evento.trimmed()].push_back(conta);
            }
        }

        // These accounts are found straight from a document's field, without a standard history.
        // EVENTOTCMPA is taken from the event and not from its account row. LANCAMENTO descending
        // puts the rows of 2 before those of 1, which for a pass on the Proprio side means credits
        // before debits.
        if (std::any_of(d.passes.begin(), d.passes.end(),
                        [](const PasseConstrutorEcontas &p) { return !p.campoEventoRegistro.isEmpty(); })) {
            platform::Query c = db.query(QStringLiteral(
                "SELECT C.EVENTO, C.CONTA, C.LANCAMENTO, E.EVENTOTCMPA FROM ECONTAS_EVENTOS E "
                "JOIN ECONTAS_EVENTOS_CONTAS C ON C.EVENTO = E.EVENTO "
                "ORDER BY E.EVENTO, E.EVENTOTCMPA, C.LANCAMENTO DESC, C.CONTA"));
            c.exec();
            while (c.next()) {
                const ContaEventoEcontas conta{c.text(QStringLiteral("EVENTO")), c.text(QStringLiteral("CONTA")),
                                               int(c.integer(QStringLiteral("LANCAMENTO"))),
                                               c.text(QStringLiteral("EVENTOTCMPA")).trimmed()};
                contasDoEvento[conta.evento.trimmed()].push_back(conta);
            }
        }

        // Accounts found by the referential's IDENTIFICADOR. When several events share an
        // identifier their accounts end up in one list, event after event.
        if (std::any_of(d.passes.begin(), d.passes.end(),
                        [](const PasseConstrutorEcontas &p) { return !p.campoReferencial.isEmpty(); })) {
            // The referential's code is an integer, the registry's event a text.
            platform::Query c = db.query(QStringLiteral(
                "SELECT R.IDENTIFICADOR, C.EVENTO, C.CONTA, C.LANCAMENTO, C.EVENTOTCMPA FROM ECONTAS_REFERENCIAL R "
                "JOIN ECONTAS_EVENTOS E ON TRIM(E.EVENTO) = CAST(R.CODIGO AS VARCHAR(11)) "
                "JOIN ECONTAS_EVENTOS_CONTAS C ON C.EVENTO = E.EVENTO "
                "ORDER BY R.IDENTIFICADOR, E.EVENTO, C.EVENTOTCMPA, C.LANCAMENTO DESC, C.CONTA"));
            c.exec();
            while (c.next())
                contasReferencial[c.text(QStringLiteral("IDENTIFICADOR")).trimmed()].push_back(
                    {c.text(QStringLiteral("EVENTO")), c.text(QStringLiteral("CONTA")),
                     int(c.integer(QStringLiteral("LANCAMENTO"))), c.text(QStringLiteral("EVENTOTCMPA")).trimmed()});
        }

        // One pass over the table fills two maps that answer differently for an appropriation with
        // several sources. With rows "20" and then "10" for the same DPFREDUZIDO, fontes keeps
        // "20", the first by DPFCOD, and fontesPorCodigo keeps "10", the smallest code.
        platform::Query f = db.query(QStringLiteral(
            "SELECT DPFREDUZIDO, DPFCODFONTE FROM DOTACOESPORFONTE ORDER BY DPFREDUZIDO, DPFCOD"));
        f.exec();
        while (f.next()) {
            const int reduzido = int(f.integer(QStringLiteral("DPFREDUZIDO")));
            const QString fonte = f.text(QStringLiteral("DPFCODFONTE"));
            if (!fontes.contains(reduzido))
                fontes.insert(reduzido, fonte);
            // The smallest code is found by text comparison, so "100" comes before "20".
            const auto menor = fontesPorCodigo.find(reduzido);
            if (menor == fontesPorCodigo.end())
                fontesPorCodigo.insert(reduzido, fonte);
            else if (fonte < *menor)
                *menor = fonte;
        }

        // Whether some pass meets the test given; it guards the optional loads from here on, the
        // tenders and the account check included.
        const auto antigos = [&](auto &&teste) { return std::any_of(d.passes.begin(), d.passes.end(), teste); };
        if (antigos([](const PasseConstrutorEcontas &p) { return !p.eventosAntigos.empty(); })) {
            // The items of an event follow RDB$DB_KEY, Firebird's key of the stored row, because
            // the order matters: a look-up with primeiroItem stops at the first item it uses.
            platform::Query e = db.query(QStringLiteral(
                "SELECT E.TEL_EVENTO, E.COD_CODIGO, E.COD_CODIGO2, I.COD_EVENTO_TCE, I.COD_HISTORICO, I.COD_PCONTAS_D, "
                "I.COD_PCONTAS_C FROM C_EVENTO E JOIN C_EVENTO_ITE I ON I.COD_EVENTO = E.COD_EVENTO "
                "ORDER BY E.COD_EVENTO, I.RDB$DB_KEY"));
            e.exec();
            while (e.next()) {
                EventoAntigo ev;
                // Read by position in the SELECT: 1 and 2 are the two codes, 5 and 6 the debit and
                // credit accounts. They stay QVariants so that a NULL can be told from an empty
                // text, which the code test and contasObrigatorias rely on.
                ev.codigo = e.value(1);
                ev.codigo2 = e.value(2);
                ev.item = {e.text(QStringLiteral("TEL_EVENTO")), e.text(QStringLiteral("COD_EVENTO_TCE")),
                           e.text(QStringLiteral("COD_HISTORICO")), e.value(5), e.value(6)};
                // Grouped by the event's text without trailing blanks, the form itensEvento
                // searches with. Events with the same text share one list.
                eventosAntigos[semBrancosFinais(ev.item.texto)].push_back(std::move(ev));
            }
        }
        if (antigos([](const PasseConstrutorEcontas &p) { return !p.campoLicitacao.isEmpty(); })) {
            // Each tender with its first publication by date; one without any is not found.
            platform::Query l = db.query(QStringLiteral(
                "SELECT L.*, P.LPEDATA FROM LICITACAO L JOIN LICITACAOPUBLICACAOEDITAL P ON P.LPELICITACAO = L.LICCOD "
                "ORDER BY L.LICCOD, P.LPEDATA, P.LPECOD"));
            l.exec();
            // The column names are read once and handed to each record, instead of being asked of
            // the query again for each tender.
            const QStringList nomes = RegistroEcontas::nomesDaConsulta(l);
            while (l.next()) {
                const qint64 codigo = l.integer(QStringLiteral("LICCOD"));
                // The join gives a tender once per publication, ordered by date; keeping the first
                // one met keeps the earliest LPEDATA.
                if (!licitacoes.contains(codigo))
                    licitacoes.insert(codigo, RegistroEcontas::daConsulta(l, nomes));
            }
        }

        // The whole table is loaded, keyed by PESCOD, for the creditor's columns and for the check
        // of the creditor's document.
        platform::Query p = db.query(QStringLiteral("SELECT PESCOD, PESTIPO, PESCPF, PESCNPJ, PESNOME FROM PESSOA"));
        p.exec();
        while (p.next())
            pessoas.insert(int(p.integer(QStringLiteral("PESCOD"))),
                           {int(p.integer(QStringLiteral("PESTIPO"))), p.text(QStringLiteral("PESCPF")),
                            p.text(QStringLiteral("PESCNPJ")), p.text(QStringLiteral("PESNOME"))});

        // From the expense nature to the code written in CLASS_REC_DESP. The key is trimmed here
        // and in linhaPadrao.
        platform::Query n = db.query(QStringLiteral("SELECT NATCOD, NATCOD_TCMPA FROM NATUREZADESPESA"));
        n.exec();
        while (n.next())
            naturezas.insert(n.text(QStringLiteral("NATCOD")).trimmed(), n.text(QStringLiteral("NATCOD_TCMPA")));

        // The nine-character prefixes of the plan's accounts, which linha compares with the first
        // nine characters of COD_CONTA. They are loaded when the builder or one of its passes has
        // an active account check.
        if (d.verificaConta.ativa || std::any_of(d.passes.begin(), d.passes.end(), [](const PasseConstrutorEcontas &p) {
                return p.verificaConta && p.verificaConta->ativa;
            })) {
            platform::Query c = db.query(QStringLiteral("SELECT DISTINCT UDF_COPY(CODIGO, 1, 9) AS PREFIXO FROM NBCASP_PCASP"));
            c.exec();
            while (c.next())
                planos.insert(c.text(QStringLiteral("PREFIXO")));
        }
        // A check with contendo searches the old plan's accounts for the text instead of comparing
        // prefixes, so it needs the full list.
        if ((d.verificaConta.ativa && d.verificaConta.contendo)
            || antigos([](const PasseConstrutorEcontas &p) {
                   return p.verificaConta && p.verificaConta->ativa && p.verificaConta->contendo;
               })) {
            platform::Query c = db.query(QStringLiteral("SELECT PLCCONTA FROM PLANOCONTAS WHERE PLCCONTA IS NOT NULL"));
            c.exec();
            while (c.next())
                contasPlano.push_back(c.text(QStringLiteral("PLCCONTA")));
        }
    }

    // Whether some PLCCONTA of the old plan contains the account (CONTAINING).
    bool contaNoPlano(const QString &conta)
    {
        // The search below walks the whole plan, and the same few accounts return for many rows,
        // so both answers, found and not found, are remembered.
        const auto memo = contidas.constFind(conta);
        if (memo != contidas.constEnd())
            return *memo;
        // Any position counts: "111" is found in "5111200". An empty account is found as soon as
        // the plan has one account.
        const bool achou = std::any_of(contasPlano.begin(), contasPlano.end(), [&](const QString &plano) {
            return plano.contains(conta, Qt::CaseInsensitive);
        });
        contidas.insert(conta, achou);
        return achou;
    }

    // The items of the event text whose code meets the condition, in the
    // order read.
    const std::vector<const ItemEventoAntigoEcontas *> &itensEvento(const QString &texto, CodigoEventoAntigoEcontas condicao,
                                                                     const QString &codigo,
                                                                     const std::optional<QString> &codigo2)
    {
        // The arguments are joined by a control character so that neighbouring parts cannot run
        // together. The "+" before codigo2 tells a second code that is given but empty from one
        // that is not given, which are different searches.
        const QString chave =
            QStringList{texto, QString::number(int(condicao)), codigo, codigo2 ? QStringLiteral("+") + *codigo2 : QString()}
                .join(QChar(0x1f));
        const auto memo = itens.find(chave);
        if (memo != itens.end())
            return memo->second;
        // The pointers lead into eventosAntigos, which must therefore stay unchanged once the
        // constructor has filled it.
        std::vector<const ItemEventoAntigoEcontas *> achados;
        const auto evento = eventosAntigos.constFind(semBrancosFinais(texto));
        if (evento != eventosAntigos.constEnd())
            for (const EventoAntigo &e : *evento) {
                // The condition names the column to test: Codigo takes COD_CODIGO, the others
                // COD_CODIGO2.
                const QVariant &campo = condicao == CodigoEventoAntigoEcontas::Codigo ? e.codigo : e.codigo2;
                // A NULL code meets no condition, not even a search for an empty code, as in SQL.
                if (campo.isNull())
                    continue;
                const QString valor = campo.toString();
                // A second code, when given, is a further condition on COD_CODIGO2 besides the one
                // on the first; without it this part holds for any item.
                const bool segundo = !codigo2
                                     || (!e.codigo2.isNull()
                                         && semBrancosFinais(e.codigo2.toString()) == semBrancosFinais(*codigo2));
                if (segundo
                    && (condicao == CodigoEventoAntigoEcontas::Codigo2Contendo ? valor.contains(codigo, Qt::CaseInsensitive)
                                                                             : semBrancosFinais(valor) == semBrancosFinais(codigo)))
                    achados.push_back(&e.item);
            }
        // A search without result is stored too, so a missing event is looked for once per click.
        return itens.emplace(chave, std::move(achados)).first->second;
    }

    // The CPF of the first term of the cargo type covering the date.
    std::optional<QString> assinatura(const QString &orgao, const QString &cargo, const QString &data) const
    {
        const QString chave = semBrancosFinais(orgao);
        const QString dia = inverteData(data);
        // Both ends are included: a term from 01012023 to 31122023 covers 15032023, since
        // "20230101" <= "20230315" <= "20231231". No term found is reported as nullopt so that the
        // caller can keep its default and write a finding.
        for (const AssinaturaEcontas &a : assinaturas)
            if (a.orgao == chave && a.cargo == cargo && a.inicio <= dia && dia <= a.fim)
                return a.cpf;
        return std::nullopt;
    }

    // The CPF of the first row of the cargo type (of the organ when one is given).
    QString primeiraAssinatura(const QString &orgao, const QString &cargo) const
    {
        const QString chave = semBrancosFinais(orgao);
        // A null organ means any organ; an organ that is empty but not null is compared like the
        // others. Dates play no part here.
        for (const AssinaturaEcontas &a : assinaturas)
            if ((orgao.isNull() || a.orgao == chave) && a.cargo == cargo)
                return a.cpf;
        return QString();
    }

    std::vector<AssinaturaEcontas> assinaturas;
    // By the standard history's CODIGO, trimmed.
    QHash<QString, RegistroEcontas> historicos;
    // By EVENTOTCMPA, trimmed.
    QHash<QString, std::vector<ContaEventoEcontas>> contasEvento;
    QHash<QString, std::vector<ContaEventoEcontas>> contasRegistro;   // by the registry's EVENTO
    QHash<QString, std::vector<ContaEventoEcontas>> contasDoEvento;   // with the event's EVENTOTCMPA
    QHash<QString, std::vector<ContaEventoEcontas>> contasReferencial;   // by the referential's revenue code
    // By DPFREDUZIDO: the source of the row with the lowest DPFCOD.
    QHash<int, QString> fontes;
    QHash<int, QString> fontesPorCodigo;   // the appropriation's first DPFCODFONTE
    QHash<int, PessoaEcontas> pessoas;
    QHash<QString, QString> naturezas;
    // Nine-character prefixes, not whole accounts.
    QSet<QString> planos;
    // The keys of the findings already written, filled by CliqueConstrutor::achado. It lasts for
    // one click, so another builder may write the same finding again.
    QSet<QString> achados;
    // The old plan: event items by event text, the plan's accounts, tenders.
    struct EventoAntigo {
        // The two codes by which a look-up picks items; NULL is kept as such.
        QVariant codigo;
        QVariant codigo2;
        ItemEventoAntigoEcontas item;
    };
    QHash<QString, std::vector<EventoAntigo>> eventosAntigos;
    std::map<QString, std::vector<const ItemEventoAntigoEcontas *>> itens;   // references stay valid
    std::vector<QString> contasPlano;
    // The answers of contaNoPlano by account.
    QHash<QString, bool> contidas;
    // By LICCOD: the tender's columns together with the LPEDATA of its first publication.
    QHash<qint64, RegistroEcontas> licitacoes;
};

// --- The click ---------------------------------------------------------------------

bool contem(const QString &mensagem, const char *texto)
{
    // Used on the text of database errors, whose letter case is left open.
    return mensagem.contains(QLatin1String(texto), Qt::CaseInsensitive);
}

// One run of a builder, with the state that goes from row to document to pass. An object serves
// one click: its caches, its record of earlier documents and its list of boxes shown start empty
// and end with it.
class CliqueConstrutor {
public:
    // The description is held by reference and must outlive the object. Without columns of its own
    // the builder writes the full REG100 list.
    CliqueConstrutor(const DescricaoConstrutorEcontas &d, ContextoEcontas &ctx, Database &db)
        : m_d(d), m_ctx(ctx), m_db(db), m_caches(db, d), m_exercicio(ctx.controles.exercicio),
          m_periodo(d.periodoQuadrimestre ? ctx.codigoQuadrimestre() : ctx.codigoPeriodo()), m_colunas100(d.colunas100.isEmpty() ? ColunasLinha100Econtas() : d.colunas100),
          m_larguras100(larguras(m_colunas100))
    {
        // Prepared once and bound anew for each row. The header's statement exists after 2020 and
        // is null before, so a call of insere090 must stand behind the test of the exercise, as
        // the three in this class do.
        m_insere100 = std::make_unique<platform::Query>(db.query(insercao(m_colunas100)));
        if (m_exercicio > 2020)
            m_insere090 = std::make_unique<platform::Query>(db.query(insercao(ColunasLinha090Econtas())));
    }

    void executa()
    {
        // 3. Start.
        m_ctx.controles.etapa = m_d.legenda;
        m_ctx.controles.progressoEtapa = 0;
        // The lot number and the document count restart with each builder; ContadorSequencial does
        // not, as the numbers go on through the run.
        m_ctx.RegistroAtual = 1;
        m_ctx.DocumentoClique = 0;
        m_ctx.ContadorLote = 0;
        // Builders that take the counter's value as it stands (NumeroPrimeiro) can leave this step
        // out, as those of the old plan do.
        if (m_d.passoInicial)
            ++m_ctx.ContadorSequencial;
        m_ctx.atualizaTela();
        for (size_t i = 0; i < m_d.passes.size(); ++i) {
            const PasseConstrutorEcontas &passe = m_d.passes[i];
            // Asked when the pass is reached, so it sees what earlier passes left in the context.
            // An inactive pass also leaves out its steps of the sequence number.
            if (passe.ativo && !passe.ativo(m_ctx))
                continue;
            // The field by which a later pass finds this pass's documents again.
            m_campoRegistro.clear();
            // The nearest later pass that names a field decides, whether or not that pass will
            // turn out to be active. One field is recorded per pass, so documents are kept under
            // that field alone.
            for (size_t j = i + 1; j < m_d.passes.size() && m_campoRegistro.isEmpty(); ++j)
                m_campoRegistro = m_d.passes[j].campoChaveAnterior;
            // passo is added before the pass and passoFinal after it, even if the pass finds no
            // document.
            m_ctx.ContadorSequencial += passe.passo;
            executaPasse(passe);
            m_ctx.ContadorSequencial += passe.passoFinal;
        }
        m_ctx.atualizaTela();
    }

private:
    // The widths come from the table's definition in the order of the columns given. A column the
    // definition does not know gets 0, which ajustaLarguras takes as no limit.
    static std::vector<int> larguras(const QStringList &colunas)
    {
        const TabelaEcontas &tabela = TabelaEcontasDe(QStringLiteral("REG100"));
        std::vector<int> l;
        for (const QString &nome : colunas) {
            const ColunaEcontas *coluna = tabela.coluna(nome);
            l.push_back(coluna ? coluna->largura : 0);
        }
        return l;
    }

    // Entry rows and lot headers go to the same table, told apart by TIPOREGISTRO. Each parameter
    // bears its column's name, so columns A and B give "(A,B) VALUES (:A,:B)" and insere can bind
    // by column name.
    static QString insercao(const QStringList &colunas)
    {
        QStringList parametros;
        for (const QString &c : colunas)
            parametros << QLatin1Char(':') + c;
        return QStringLiteral("INSERT INTO REG100 (%1) VALUES (%2)").arg(colunas.join(QLatin1Char(',')),
                                                                         parametros.join(QLatin1Char(',')));
    }

    // The text begins with AND, so the pass's statement must already hold a WHERE clause and must
    // keep its ORDER BY apart, in ordemDocumentos.
    QString condicaoUnidade(const PasseConstrutorEcontas &p) const
    {
        // A filter of the pass's own replaces the general one and falls away in a consolidated
        // run.
        if (!p.filtroUnidade.isEmpty())
            return m_ctx.controles.consolidada ? QString() : QStringLiteral(" AND ") + p.filtroUnidade;
        if (p.orgaoDocumento.isEmpty())
            return QString();
        // A consolidated run drops the unit but keeps the EXISTS: a document whose organ and
        // budget unit have no row in UND_ORC_UND_GES stays out in both cases.
        return QStringLiteral(" AND EXISTS (SELECT 1 FROM UND_ORC_UND_GES G WHERE G.UOGORGAO = %1 AND G.UOGUNIDADE = %2%3)")
            .arg(p.orgaoDocumento, p.unidadeDocumento,
                 m_ctx.controles.consolidada ? QString() : QStringLiteral(" AND G.UOGUNIDADEGESTORA = :UG"));
    }

    // The run's values of the parameters the statement names.
    platform::Params parametros(const QString &sql) const
    {
        // Binds just the parameters the statement contains, so one function serves counts, notices
        // and documents. The search is by plain text: a name that begins like one of these, such
        // as :DTINI, would count as :DTI.
        platform::Params p;
        if (sql.contains(QLatin1String(":DTI")))
            p.push_back({QStringLiteral("DTI"), m_ctx.DataInicial});
        if (sql.contains(QLatin1String(":DTF")))
            p.push_back({QStringLiteral("DTF"), m_ctx.DataFinal});
        if (sql.contains(QLatin1String(":UG")))
            p.push_back({QStringLiteral("UG"), m_ctx.CodigoUG});
        if (sql.contains(QLatin1String(":EXERCICIO")))
            p.push_back({QStringLiteral("EXERCICIO"), m_exercicio});
        return p;
    }

    void executaPasse(const PasseConstrutorEcontas &p)
    {
        // First of all, so that the caption, the filter and the parameters below are taken from
        // the context as the preparation leaves it.
        if (p.preparo)
            p.preparo(m_ctx);
        if (!p.legenda.isEmpty())
            m_ctx.controles.etapa = p.legenda;
        m_ctx.RegistroAtual = 1;
        m_ctx.controles.progressoEtapa = 0;
        // Set again for each pass, from the pass or else from the builder, so that no pass
        // inherits the choice of the one before.
        m_relacaoAssinatura = p.relacaoAssinatura.isEmpty() ? m_d.relacaoAssinatura : p.relacaoAssinatura;
        m_tratamento100 = p.tratamento100 ? *p.tratamento100 : m_d.tratamento100;
        const QString condicao = condicaoUnidade(p);
        // 1. Count (the progress bar's total).
        if (p.totalRegistros > 0) {
            // A total given by the pass saves the counting query; with semContagem the earlier
            // total is left and progresso does not use it.
            m_ctx.TotalRegistros = p.totalRegistros;
        } else if (!p.semContagem) {
            const QString contagem = p.sqlContagem + (p.contagemSemUnidade ? QString() : condicao);
            m_ctx.TotalRegistros = m_db.scalar(contagem, parametros(contagem)).toInt();
        }
        // The notice is for a count of zero and is asked without the unit's condition. It stops
        // nothing: the pass goes on to its documents.
        if (!p.sqlAviso.isEmpty() && m_db.scalar(p.sqlAviso, parametros(p.sqlAviso)).toInt() == 0)
            platform::prompt().message(QStringLiteral("Informação"), p.aviso, platform::PromptIcon::Information);
        if (p.reiniciaLote)
            m_ctx.ContadorLote = 0;
        if (!p.legenda.isEmpty())
            m_ctx.atualizaTela();
        // 2. The documents.
        const QString sql = p.sqlDocumentos + condicao + p.ordemDocumentos;
        // The condition goes between the statement and its order, since SQL wants ORDER BY last.
        platform::Query documentos = m_db.query(sql);
        documentos.bind(parametros(sql)).exec();
        QStringList campos;
        // The names are taken once, after the execution, and reused for each document.
        const QSqlRecord cabecalho = documentos.record();
        for (int i = 0; i < cabecalho.count(); ++i)
            campos << nomeMaiusculo(cabecalho.fieldName(i));
        // The document is copied into a record of its own, so its rows can be built and inserted
        // while this query is still open.
        while (documentos.next()) {
            RegistroEcontas documento;
            for (int i = 0; i < campos.size(); ++i)
                documento.define(campos.at(i), documentos.value(i));
            executaDocumento(p, documento);
        }
    }

    void progresso(const PasseConstrutorEcontas &p, const RegistroEcontas &documento, bool avancaLote)
    {
        // Without a total there is no bar to move. RegistroAtual and ContadorLote are not advanced
        // here either, so the lot number of such a pass changes only by other means, such as
        // loteDuplo2021.
        if (p.semContagem) {
            m_ctx.controles.situacao = documento.texto(p.campoExibido);
            if (m_ctx.processaEventos)
                m_ctx.processaEventos();
            return;
        }
        ++m_ctx.RegistroAtual;
        // The lot number belongs to the document, not to the row. A document found again from an
        // earlier pass or refused takes none; up to 2020 it advances just for builders with
        // loteAntes2021.
        if (avancaLote && (m_exercicio > 2020 || m_d.loteAntes2021))
            ++m_ctx.ContadorLote;
        m_ctx.controles.situacao = documento.texto(p.campoExibido);
        const int total = m_ctx.TotalRegistros;
        // RegistroAtual starts at 1 and is advanced before this, so four documents give 50, 75,
        // 100 and 125 per cent, the last held at 100. The product is made in 64 bits because a
        // large count times 100 can pass the range of an int. A total of zero shows a full bar.
        m_ctx.controles.progressoEtapa = total > 0 ? std::min(100, int(qint64(m_ctx.RegistroAtual) * 100 / total)) : 100;
        // Redrawing costs time, so it is done at one document in 64; between them pending events
        // are handled if the context has a handler.
        if (m_ctx.RegistroAtual % 64 == 0)
            m_ctx.atualizaTela();
        else if (m_ctx.processaEventos)
            m_ctx.processaEventos();
    }

    // The order here is fixed by what depends on what: the earlier document and the tender are
    // found first because the refusal test may read them, the refusal is known before the lot
    // number moves, and the lot number is final before the key is made from it.
    void executaDocumento(const PasseConstrutorEcontas &p, const RegistroEcontas &documento)
    {
        if (p.passoDocumento)
            ++m_ctx.ContadorSequencial;
        // Counts the documents of the whole click, through its passes, refused ones included.
        ++m_ctx.DocumentoClique;
        const bool reaberto = !p.campoChaveAnterior.isEmpty();
        // Cleared for each document, so that one not found again does not keep the predecessor of
        // the document before it.
        m_anterior = nullptr;
        if (reaberto) {
            // The pointer leads into m_anteriores and is good until the insert at the end of this
            // function; the next document looks it up anew.
            const auto anterior = m_anteriores.constFind(documento.texto(p.campoChaveAnterior));
            if (anterior != m_anteriores.constEnd())
                m_anterior = &*anterior;
        }
        m_licitacao = nullptr;
        // A missing or zero tender number means the document has no tender; one that is not in the
        // cache is treated the same way.
        if (!p.campoLicitacao.isEmpty() && documento.valor(p.campoLicitacao).toLongLong() > 0) {
            const auto licitacao = m_caches.licitacoes.constFind(documento.valor(p.campoLicitacao).toLongLong());
            if (licitacao != m_caches.licitacoes.constEnd())
                m_licitacao = &*licitacao;
        }
        const RegistroEcontas vazia;
        const FonteLinhaEcontas fonte{documento, nullptr, vazia, m_ctx, nullptr, m_anterior, m_licitacao, nullptr};
        // Tested before progresso so that a refused document takes no lot number. Its findings are
        // still written below before it is left.
        const bool recusado = p.recusaDocumento && p.recusaDocumento(fonte);
        progresso(p, documento, !reaberto && !recusado);
        for (const AchadoLinhaEcontas &a : p.achadosDocumento)
            achadoDe(a, fonte);
        if (recusado)
            return;
        if (m_d.verificaCredor.ativa)
            verificaCredor(p, documento);
        // A second step of the lot number for the document after 2020: a counted document that
        // follows lot 5 gets 7.
        if (p.loteDuplo2021 && m_exercicio > 2020)
            ++m_ctx.ContadorLote;
        // A document found again keeps the lot of its earlier pass, so that rows of both passes
        // share one key; if the earlier one is missing the key is empty. Otherwise the pass's
        // prefix and digits apply, or the builder's when the pass has none.
        const QString chave = reaberto               ? (m_anterior ? m_anterior->chave : QString())
                              : p.prefixo.isEmpty() ? ChaveLoteEcontas(m_d.prefixo, m_d.digitos, m_ctx.ContadorLote)
                                                    : ChaveLoteEcontas(p.prefixo, p.digitos, m_ctx.ContadorLote);
        // The record of this document starts with its key, no rows and a zero amount; linha adds
        // to it as rows are stored.
        m_atual = {chave, 0, Currency()};
        const Currency valor = Currency::fromVariant(documento.valor(p.campoValor));
        const QString data = DataTextoEcontas(documento.valor(p.campoData).toDate());
        // A header that goes first has no row to take its event and date from, so it uses the
        // pass's eventoLote and the document's date. It is written even if no entry row follows.
        if (m_exercicio > 2020 && p.lote == PosicaoLoteEcontas::Primeiro)
            insere090(p, documento, chave, data, p.eventoLote, valor);

        if (!p.casos.empty()) {
            // The cases write their own headers. The return also skips the registration below, so
            // a document of such a pass is not found again by a later one.
            executaCaso(p, documento, chave, valor);
            return;
        }
        int gravadas = 0;
        if (!p.eventosAntigos.empty()) {
            // The ways to get rows exclude one another and are tried in this order: old events,
            // fixed rows, accounts by a field of the document, accounts by the standard history.
            for (const ConsultaEventoAntigoEcontas &consulta : p.eventosAntigos)
                gravadas += eventoAntigo(p, consulta, documento, chave);
        } else if (!p.linhasFixas.empty()) {
            for (const LinhaFixaEcontas &fixa : p.linhasFixas)
                gravadas += linha(p, documento, nullptr, nullptr, &fixa, chave) ? 1 : 0;
        } else if (!p.campoEventoRegistro.isEmpty() || !p.campoReferencial.isEmpty()) {
            const bool referencial = !p.campoReferencial.isEmpty();
            const auto &porCodigo = referencial ? m_caches.contasReferencial : m_caches.contasDoEvento;
            const auto achadas =
                porCodigo.constFind(documento.texto(referencial ? p.campoReferencial : p.campoEventoRegistro).trimmed());
            // A code that is missing from the index leaves the document without rows of this kind,
            // and the pass's findings say so.
            if (achadas == porCodigo.constEnd()) {
                semContas(p, documento);
            } else {
                const std::vector<ContaEventoEcontas> &contas = *achadas;
                // The accounts and the positions are counted apart, because a row put in between
                // takes a position but uses up no account.
                size_t proxima = 0;
                // True once the extra row is written, and from the start when the pass asks for
                // none.
                bool antes = !p.contaLinhaAntes;
                // With accounts A and B and a fixed row at position 2, position 1 writes A,
                // position 2 the fixed row with B as its account, position 3 writes B. The loop
                // ends with the last account, so a fixed row at position 3 would not be written
                // for these two.
                for (int posicao = 1; proxima < contas.size(); ++posicao) {
                    const auto fixa = p.linhasPosicao.find(posicao);
                    if (fixa != p.linhasPosicao.end()) {
                        gravadas += linha(p, documento, &contas[proxima], nullptr, &fixa->second, chave) ? 1 : 0;
                    } else if (!antes && p.contaLinhaAntes(contas[proxima])) {
                        // The extra row goes just before the first account that meets the test,
                        // and once per document; the account itself follows at the next position.
                        antes = true;
                        gravadas += linha(p, documento, &contas[proxima], nullptr, &p.linhaAntes, chave) ? 1 : 0;
                    } else {
                        gravadas += linha(p, documento, &contas[proxima++], nullptr, nullptr, chave) ? 1 : 0;
                    }
                }
            }
        } else {
            bool comContas = false;
            // Three steps lead to the accounts: the document's standard history, the event in the
            // column the pass names, the accounts of that event. If any of them gives nothing,
            // semContas is called.
            const auto historico = m_caches.historicos.constFind(documento.texto(p.campoHistoricoPadrao).trimmed());
            if (historico != m_caches.historicos.constEnd()) {
                const QString evento = historico->texto(p.colunaEvento).trimmed();
                const auto &porEvento = p.eventoDoRegistro ? m_caches.contasRegistro : m_caches.contasEvento;
                const auto achadas = porEvento.constFind(evento);
                if (!evento.isEmpty() && achadas != porEvento.constEnd()) {
                    // A copy, since the sort below must not disturb the cached order other
                    // documents rely on.
                    std::vector<ContaEventoEcontas> contas = *achadas;
                    // The sort is stable: accounts with the same LANCAMENTO keep the order of the
                    // cache.
                    if (p.contasPorLancamento)
                        std::stable_sort(contas.begin(), contas.end(),
                                         [](const ContaEventoEcontas &a, const ContaEventoEcontas &b) {
                                             return a.lancamento < b.lancamento;
                                         });
                    comContas = !contas.empty();
                    // Counts the accounts tried, not the rows stored, so a refused row also uses
                    // up the limit.
                    int n = 0;
                    for (const ContaEventoEcontas &conta : contas) {
                        if (p.limiteContas > 0 && n >= p.limiteContas)
                            break;
                        gravadas += linha(p, documento, &conta, &*historico, nullptr, chave) ? 1 : 0;
                        // The extra rows follow the first account even if that account's own row
                        // was refused; they get the same account and history and then their own
                        // columns.
                        if (n++ == 0)
                            for (const LinhaFixaEcontas &fixa : p.linhasAposPrimeira)
                                gravadas += linha(p, documento, &conta, &*historico, &fixa, chave) ? 1 : 0;
                    }
                }
            }
            if (!comContas)
                semContas(p, documento);
        }
        // A document that got no entry row, here or in an earlier pass, gets
        // no lot header after them.
        if (m_exercicio > 2020 && p.lote == PosicaoLoteEcontas::Ultimo
            && (gravadas > 0 || (m_anterior && m_anterior->linhas > 0)))
            insere090(p, documento, m_ctx.UltimoLote, m_ctx.UltimaDataLancamento, m_ctx.UltimoEvento, valor);
        // Recorded with the rows stored and the largest amount, after the rows are done. A later
        // document with the same field value replaces the earlier one.
        if (!m_campoRegistro.isEmpty())
            m_anteriores.insert(documento.texto(m_campoRegistro), m_atual);
    }

    // An old-plan look-up of the document: the pair of every item it gives.
    int eventoAntigo(const PasseConstrutorEcontas &p, const ConsultaEventoAntigoEcontas &consulta,
                     const RegistroEcontas &documento, const QString &chave)
    {
        QString texto = consulta.texto;
        // The event text depends on the appropriation's credit type: type 1 takes the first text,
        // type 2 the second, and so on.
        if (!consulta.textosCredito.isEmpty()) {
            const QVariant tipo = documento.valor(QStringLiteral("DOTTIPOCREDITO"));
            bool inteiro = false;
            const int credito = tipo.toInt(&inteiro);
            // A type that is NULL, not a number or outside the list has no event text, and the
            // error ends the click instead of writing rows under a wrong event.
            if (tipo.isNull() || !inteiro || credito < 1 || credito > consulta.textosCredito.size())
                throw VarneoError(QStringLiteral("Dotação %1: tipo de crédito (DOTTIPOCREDITO) %2 sem evento; "
                                                 "esperado 1, 2 ou 3")
                                      .arg(documento.texto(QStringLiteral("DOTREDUZIDO")),
                                           tipo.isNull() ? QStringLiteral("vazio") : tipo.toString()));
            texto = consulta.textosCredito.at(credito - 1);
        }
        const RegistroEcontas vazia;
        const FonteLinhaEcontas fonte{documento, nullptr, vazia, m_ctx, nullptr, m_anterior, m_licitacao, nullptr};
        const QString codigo = consulta.codigo ? consulta.codigo(fonte).toString() : QString();
        std::optional<QString> codigo2;
        if (consulta.codigo2)
            codigo2 = consulta.codigo2(fonte).toString();
        // Without rows of its own the look-up uses the pair of credit and debit account for the
        // pass's side.
        const std::vector<LinhaFixaEcontas> &par = consulta.par.empty() ? ParEventoAntigoEcontas(p.lado) : consulta.par;
        // A text taken from the document wins over the fixed one and over the one chosen by credit
        // type.
        if (consulta.textoDocumento)
            texto = consulta.textoDocumento(fonte).toString();
        int gravadas = 0;
        // While this is set, linha applies the look-up's columns and its officer rule. It is
        // cleared together with m_item at the end so that later rows do not take them over.
        m_consulta = &consulta;
        for (const ItemEventoAntigoEcontas *item : m_caches.itensEvento(texto, consulta.codigoEvento, codigo, codigo2)) {
            // Skipped items do not count for primeiroItem: the first one with both accounts is the
            // one used.
            if (consulta.contasObrigatorias && (item->debito.isNull() || item->credito.isNull()))
                continue;
            // linhaPadrao reads the event and the history from the item, and the pair's rules read
            // the accounts.
            m_item = item;
            for (const LinhaFixaEcontas &fixa : par)
                gravadas += linha(p, documento, nullptr, nullptr, &fixa, chave) ? 1 : 0;
            if (consulta.primeiroItem)
                break;
        }
        m_item = nullptr;
        m_consulta = nullptr;
        return gravadas;
    }

    // Writes a finding for a creditor whose CPF or CNPJ is not valid. A document without a person,
    // or with a person missing from the cache, is passed over. The rows are written in each case.
    void verificaCredor(const PasseConstrutorEcontas &p, const RegistroEcontas &doc)
    {
        const QString &campo = p.camposDocumento.pessoa;
        if (doc.nulo(campo))
            return;
        const int codigo = int(doc.valor(campo).toLongLong());
        const auto pessoa = m_caches.pessoas.constFind(codigo);
        if (pessoa == m_caches.pessoas.constEnd())
            return;
        const VerificacaoCredorEcontas &v = m_d.verificaCredor;
        // The finding names the person as code and name, "12-NOME", so the record can be found and
        // corrected.
        const QString quem = QString::number(codigo) + QLatin1Char('-') + pessoa->nome;
        if (pessoa->tipo == 2) {
            if (!ValidaCpf(pessoa->cpf))
                achado(v.tabelaCpf, v.relacaoCpf, v.campoCpf, v.erroCpf, pessoa->cpf, quem, 0);
            return;
        }
        bool valido = false;
        // cgc reports some numbers by its result and others by an exception; both lead to the same
        // finding because valido starts as false.
        try {
            valido = cgc(pessoa->cnpj);
        } catch (const ConversionError &) {
            // A letter among the number's digits is a refused number, not the end of the run.
        }
        if (!valido)
            achado(v.tabelaCnpj, v.relacaoCnpj, v.campoCnpj, v.erroCnpj, pessoa->cnpj, quem, 0);
    }

    // A document whose stage has no event account rows: its findings, and
    // the box once per value of the field the pass names.
    void semContas(const PasseConstrutorEcontas &p, const RegistroEcontas &documento)
    {
        const RegistroEcontas vazia;
        for (const AchadoLinhaEcontas &a : p.semContas.achados)
            achadoDe(a, {documento, nullptr, vazia, m_ctx, nullptr, m_anterior, m_licitacao, nullptr});
        if (p.semContas.campoCaixa.isEmpty())
            return;
        // The box is shown once per value in the click, as many documents may lack the same event.
        // Without campoUmaVez it comes for each document.
        const QString valor = documento.texto(p.semContas.campoUmaVez);
        if (!p.semContas.campoUmaVez.isEmpty()) {
            if (m_caixas.contains(valor))
                return;
            m_caixas.insert(valor);
        }
        platform::prompt().message(QStringLiteral("Informação"), documento.texto(p.semContas.campoCaixa),
                                   platform::PromptIcon::Information);
    }

    // Evaluates a finding's condition and its two occurrences against the current source. An
    // occurrence without a rule is left null.
    void achadoDe(const AchadoLinhaEcontas &a, const FonteLinhaEcontas &fonte)
    {
        if (a.quando && !a.quando(fonte))
            return;
        const auto texto = [&](const RegraColunaEcontas &regra) {
            return regra ? regra(fonte).toString() : QString();
        };
        // The row number is part of the key by which achado recognises repeats: with linhaAtual
        // the same fault in two documents gives two findings, without it the number is 0 and they
        // become one.
        achado(a.tabela, a.relacao, a.campo, a.erro, texto(a.ocorrencia1), texto(a.ocorrencia2),
               a.linhaAtual ? m_ctx.RegistroAtual : 0, a.cadaLinha);
    }

    // The documents of the source row's case, each with its header after
    // the rows: the headers of one source row share their number, each with
    // the organ and event of its document's last row.
    void executaCaso(const PasseConstrutorEcontas &p, const RegistroEcontas &documento, const QString &chavePasse,
                     const Currency &valor)
    {
        // The first case whose condition holds is taken, and a case without condition fits any
        // row, so it must stand last in the table.
        const auto caso = std::find_if(p.casos.begin(), p.casos.end(), [&](const CasoEcontas &c) {
            return !c.condicao || c.condicao(documento, m_ctx);
        });
        if (caso == p.casos.end())
            return;
        struct Cabecalho {
            QString chave, orgao, evento, data;
        };
        // The headers are held back until the documents are done: an entry row written between
        // them would take a number and part the headers of one source row.
        std::vector<Cabecalho> cabecalhos;
        for (const DocumentoCasoEcontas &d : caso->documentos) {
            // Documents of one case share the lot number and differ by their prefix.
            const QString chave = d.prefixo.isEmpty() ? chavePasse : ChaveLoteEcontas(d.prefixo, d.digitos, m_ctx.ContadorLote);
            int gravadas = 0;
            for (const LinhaFixaEcontas &fixa : d.linhas) {
                // With passoUnico the document ends at the first row not stored, whether its
                // condition failed or the insert was refused; the rows stored before it stay.
                if (linha(p, documento, nullptr, nullptr, &fixa, chave))
                    ++gravadas;
                else if (d.passoUnico)
                    break;
            }
            // A document without a stored row gets no header. The organ, event and date are copied
            // now because the next document's rows overwrite them.
            if (gravadas > 0)
                cabecalhos.push_back({chave, m_ultimoOrgao, m_ctx.UltimoEvento, m_ctx.UltimaDataLancamento});
        }
        if (m_exercicio <= 2020 || p.lote != PosicaoLoteEcontas::Ultimo || cabecalhos.empty())
            return;
        // avanca is false so that the headers share one number; the counter is stepped once after
        // them.
        for (const Cabecalho &c : cabecalhos)
            insere090(p, documento, c.chave, c.data, c.evento, valor, &c.orgao, false);
        ++m_ctx.ContadorSequencial;
    }

    // The standard content of an entry row (the columns every builder fills
    // from its document's fields, by the shared rules).
    RegistroEcontas linhaPadrao(const PasseConstrutorEcontas &p, const RegistroEcontas &doc,
                                const ContaEventoEcontas *conta, const RegistroEcontas *historico, const QString &chave)
    {
        // These are defaults: aplica may replace any of them afterwards, and the officers and the
        // number are set later in linha. Columns outside the builder's list may be defined here
        // without harm, as insere binds just the listed ones.
        const CamposDocumentoEcontas &campos = p.camposDocumento;
        const QString funcao = doc.texto(campos.funcao);
        const Currency valor = Currency::fromVariant(doc.valor(p.campoValor));
        const auto pessoa = m_caches.pessoas.constFind(int(doc.valor(campos.pessoa).toLongLong()));
        // A NULL person turns into code 0 in the look-up above, so the field itself is tested too.
        const bool comPessoa = !doc.nulo(campos.pessoa) && pessoa != m_caches.pessoas.constEnd();
        const QString modalidade = ModalidadeEmpenhoEcontas(doc.texto(campos.modalidade));
        QString operacao;
        // LANCAMENTO 1 is a debit on the Proprio side and a credit on the other; 2 is the reverse.
        // Without an account the operation stays null for the columns of the row to fill.
        if (conta)
            operacao = (p.lado == LadoEventoEcontas::Proprio ? conta->lancamento == 1 : conta->lancamento == 2)
                           ? QStringLiteral("D")
                           : QStringLiteral("C");
        const int reduzido = int(doc.valor(campos.dotacao).toLongLong());
        RegistroEcontas r;
        r.define(QStringLiteral("TIPOREGISTRO"), QStringLiteral("100"));
        r.define(QStringLiteral("BRANCO1"), QStringLiteral(" "));
        r.define(QStringLiteral("ESFERA_PODER"), m_ctx.EsferaPoder);
        r.define(QStringLiteral("ORGAO_UNIDADE_GESTORA"),
                 CompletaComZeros(QStringLiteral("0000000000"), doc.texto(QStringLiteral("UNDCODORGAOTCMPA"))));
        r.define(QStringLiteral("DATA_LANCAMENTO"), DataTextoEcontas(doc.valor(p.campoData).toDate()));
        // An old-plan item comes before the standard history. A fixed row has neither and gets its
        // event from its own columns.
        r.define(QStringLiteral("COD_EVENTO"), m_item       ? m_item->eventoTce
                                               : historico ? historico->texto(p.colunaEvento).trimmed()
                                                           : QString());
        r.define(QStringLiteral("COD_CONTA"),
                 conta ? AlinhaTexto(11, QStringLiteral("0"), conta->conta.trimmed().left(11), QStringLiteral("F")) : QString());
        r.define(QStringLiteral("OPERACAO_CONTABIL"), operacao);
        r.define(QStringLiteral("COD_HISTORICO_PADRAO"), m_item       ? m_item->historico
                                                         : historico ? historico->texto(p.colunaHistorico).trimmed()
                                                                     : QString());
        r.define(QStringLiteral("COMPLEMENTO_HIS_PADRAO"), RemoveCaracteresInvalidos(doc.texto(p.campoHistorico).left(300)));
        r.define(QStringLiteral("VALOR"), ValorTextoEcontas(valor));
        r.define(QStringLiteral("VINCULO_CONTABIL"), QStringLiteral("0000000000"));
        r.define(QStringLiteral("ESFERA_ORCAMENTARIA"), EsferaOrcamentariaEcontas(funcao));
        r.define(QStringLiteral("TIPO_ADMINISTRACAO"), TipoAdministracaoEcontas(funcao, doc.texto(QStringLiteral("UNDTIPOADM"))));
        r.define(QStringLiteral("COD_FUNCAO"), funcao);
        r.define(QStringLiteral("COD_SUBFUNCAO"), doc.texto(QStringLiteral("DOTCODSUBFUNCAO")));
        r.define(QStringLiteral("COD_PROGRAMA"), doc.texto(QStringLiteral("DOTCODPROGRAMA")));
        r.define(QStringLiteral("DESC_PROGRAMA"), doc.texto(QStringLiteral("PRONOME")));
        r.define(QStringLiteral("COD_PROJETO_ATIVIDADE"), doc.texto(QStringLiteral("DOTCODTIPO")));
        r.define(QStringLiteral("NUM_PROJETO_ATIVIDADE"), doc.texto(QStringLiteral("DOTCODPROJETO")));
        r.define(QStringLiteral("DESC_PROJETO_ATIVIDADE"), doc.texto(QStringLiteral("PRJNOME")));
        // The value for an unknown appropriation is an empty source, which FonteRecursoEcontas
        // turns into ten zeros.
        r.define(QStringLiteral("COD_FONTE_RECURSO"),
                 FonteRecursoEcontas((m_d.fontePorCodigo ? m_caches.fontesPorCodigo : m_caches.fontes).value(reduzido)));
        // From here on, blanks and zeros in the width of the column stand for "not given"; passes
        // with a law, a tender, a fiscal document or a bank overwrite them by their own columns.
        r.define(QStringLiteral("TIPO_ALTERACAO_ORCAMENTARIA"), QStringLiteral("00"));
        r.define(QStringLiteral("NUM_LEI"), QStringLiteral(" "));
        r.define(QStringLiteral("DATA_LEI"), QStringLiteral("00000000"));
        r.define(QStringLiteral("NUM_DECRETO_PORTARIA"), QStringLiteral(" "));
        r.define(QStringLiteral("DATA_DECRETO_PORTARIA"), QStringLiteral("00000000"));
        r.define(QStringLiteral("NUM_DOCUMENTO"), doc.texto(p.campoDocumento));
        r.define(QStringLiteral("TIPO_DOC_PROCESSADO"), QStringLiteral("03"));
        r.define(QStringLiteral("DOC_CREDOR"),
                 comPessoa ? DocumentoCredorEcontas(pessoa->tipo, pessoa->cpf, pessoa->cnpj) : QString());
        r.define(QStringLiteral("NOME_CREDOR"), comPessoa ? pessoa->nome.left(50) : QString());
        // A letter other than O, E or G leaves a real NULL here. linha looks for it and refuses
        // the row with a finding.
        r.define(QStringLiteral("MODALIDADE_EMPENHO"), modalidade.isEmpty() ? QVariant() : QVariant(modalidade));
        r.define(QStringLiteral("MODALIDADE_LICITACAO"), QStringLiteral("00"));
        r.define(QStringLiteral("TIPO_LICITACAO"), QStringLiteral("0"));
        r.define(QStringLiteral("NUM_LICITACAO"), QStringLiteral(" "));
        r.define(QStringLiteral("DATA_LICITACAO"), QStringLiteral("00000000"));
        r.define(QStringLiteral("OBJETO_LICITADO"), QStringLiteral(" "));
        r.define(QStringLiteral("TIPO_APURACAO"), QStringLiteral("0"));
        r.define(QStringLiteral("TIPO_PUBLICACAO"), QStringLiteral("0"));
        r.define(QStringLiteral("DATA_PUBLICACAO"), QStringLiteral("00000000"));
        r.define(QStringLiteral("VALOR_ADJUDICADO"), QStringLiteral("000000000000000"));
        r.define(QStringLiteral("TIPO_DOC_FISCAL"), QStringLiteral("00"));
        r.define(QStringLiteral("SERIE_NOTA"), QStringLiteral(" "));
        r.define(QStringLiteral("NUMERO_NOTA"), QStringLiteral("0000000000"));
        r.define(QStringLiteral("DATA_NOTA"), QStringLiteral("00000000"));
        r.define(QStringLiteral("ICMS_DESTACADO"), QStringLiteral("000000000000000"));
        r.define(QStringLiteral("ICMS_RETIDO"), QStringLiteral("000000000000000"));
        r.define(QStringLiteral("SERIE_SELO"), QStringLiteral(" "));
        r.define(QStringLiteral("NUMERO_SELO"), QStringLiteral("0000000000"));
        r.define(QStringLiteral("REFERENCIA"), QStringLiteral("000000"));
        r.define(QStringLiteral("COD_CFOP"), QStringLiteral("0000"));
        r.define(QStringLiteral("ISS_DESTACADO"), QStringLiteral("000000000000000"));
        r.define(QStringLiteral("INSS_DESTACADO"), QStringLiteral("000000000000000"));
        r.define(QStringLiteral("VALIDADE_NOTA"), QStringLiteral("00000000"));
        r.define(QStringLiteral("BANCO"), QStringLiteral("000"));
        r.define(QStringLiteral("AGENCIA"), QStringLiteral(" "));
        r.define(QStringLiteral("CONTA_CORRENTE"), QStringLiteral(" "));
        r.define(QStringLiteral("TIPO_TRANSACAO"), QStringLiteral("0"));
        r.define(QStringLiteral("NUM_TRANSACAO"), QStringLiteral(" "));
        // The defaults, which the signature rules replace when they find a term for the row's
        // organ and date.
        r.define(QStringLiteral("CPF_ORDENADOR"), m_d.ordenadorPadraoVazio ? QString() : m_ctx.CpfOrdenadorPadrao);
        r.define(QStringLiteral("CPF_CONTADOR"), m_ctx.CpfContadorPadrao);
        r.define(QStringLiteral("BRANCO2"), m_d.rotulo);
        r.define(QStringLiteral("FINAL"), QStringLiteral("*"));
        r.define(QStringLiteral("REG000"), m_periodo);
        // The amount once more as a decimal text, beside the one in cents in VALOR; linha reads it
        // back to keep the document's largest amount.
        r.define(QStringLiteral("VELOTESTE"), valor.toDecimalString());
        r.define(QStringLiteral("UG"), m_ctx.CodigoUG);
        r.define(QStringLiteral("DTINI"), m_ctx.DataInicial);
        r.define(QStringLiteral("DTFIM"), m_ctx.DataFinal);
        r.define(QStringLiteral("CLASS_REC_DESP"),
                 m_caches.naturezas.value(doc.texto(QStringLiteral("EMPNATUREZA")).trimmed()));
        r.define(QStringLiteral("REG090"), chave);
        return r;
    }

    void aplica(const ColunasEcontas &colunas, const RegistroEcontas &doc, const ContaEventoEcontas *conta,
                const RegistroEcontas *historico, RegistroEcontas &r)
    {
        // The columns are set in their order and each rule gets the row as it stands, so a rule
        // can read what an earlier one wrote, and of two entries for one column the last one
        // counts.
        for (const auto &[coluna, valor] : colunas)
            r.define(coluna, valor.avalia({doc, conta, r, m_ctx, historico, m_anterior, m_licitacao, m_item}));
    }

    // A finding of the click, written once however often it recurs (with
    // cadaLinha each time).
    void achado(const QString &tabela, const QString &relacao, const QString &campo, const QString &erro,
                const QString &o1, const QString &o2, int linha, bool cadaLinha = false)
    {
        const QString chave = QStringList{tabela, relacao, campo, erro, o1, o2, QString::number(linha)}.join(QChar(0x1f));
        // With cadaLinha the record of repeats is neither asked nor filled.
        if (!cadaLinha) {
            if (m_caches.achados.contains(chave))
                return;
            m_caches.achados.insert(chave);
        }
        GravaErroSimEcontas(m_db, m_ctx, TextoErro, tabela, relacao, campo, erro, o1, o2, linha);
    }

    // The old plan's officer rule of the row: the look-up's, the pass's or
    // the builder's; none: the landed signatory rule.
    const OrdenadorDataEcontas *ordenadorData(const PasseConstrutorEcontas &p) const
    {
        // The builder's own rule is the switch. Without it just the pass's rule counts and a
        // look-up's is not asked; with it the order is look-up, pass, builder.
        if (!m_d.ordenadorData)
            return p.ordenadorData ? &*p.ordenadorData : nullptr;
        if (m_consulta && m_consulta->ordenador)
            return &*m_consulta->ordenador;
        return p.ordenadorData ? &*p.ordenadorData : &*m_d.ordenadorData;
    }

    void ordenadorDaData(const OrdenadorDataEcontas &o, RegistroEcontas &r)
    {
        // A rule that does not search leaves the CPF the row already has.
        if (!o.procura)
            return;
        // Organ and date are read from the finished row, so columns the pass has replaced are
        // respected. If no term fits, the default CPF stays and a finding is written for each row,
        // provided the rule names a table.
        const QString data = r.texto(QStringLiteral("DATA_LANCAMENTO"));
        if (const auto cpf = m_caches.assinatura(r.texto(QStringLiteral("ORGAO_UNIDADE_GESTORA")), QStringLiteral("1"), data))
            r.define(QStringLiteral("CPF_ORDENADOR"), *cpf);
        else if (!o.tabela.isEmpty())
            achado(o.tabela, o.relacao, QStringLiteral("Data de Gestão"),
                   QStringLiteral("Não existe ordenador para data do lançamento"), data, QString::number(m_ctx.CodigoUG), 0,
                   true);
    }

    void assinaturas(const PasseConstrutorEcontas &p, RegistroEcontas &r)
    {
        // The first text unless it is empty, then the second.
        const auto ou = [](const QString &texto, const QString &padrao) { return texto.isEmpty() ? padrao : texto; };
        const QString orgao = r.texto(QStringLiteral("ORGAO_UNIDADE_GESTORA"));
        const QString data = r.texto(QStringLiteral("DATA_LANCAMENTO"));
        const QString ug = QString::number(m_ctx.CodigoUG);
        // Without dates the first signatory is taken. If there is none, the CPF becomes empty and
        // does not stay at the default.
        if (m_d.assinaturaSemData) {
            r.define(QStringLiteral("CPF_ORDENADOR"), m_caches.primeiraAssinatura(orgao, QStringLiteral("1")));
            // A null organ asks for the first accountant of any organ.
            r.define(QStringLiteral("CPF_CONTADOR"),
                     m_caches.primeiraAssinatura(m_d.contadorDoOrgao ? orgao : QString(), QStringLiteral("2")));
            return;
        }
        // The officer is looked up unless the pass says no; the accountant further down follows
        // the builder's setting unless the pass has one.
        if (!p.procuraOrdenador.value_or(true)) {
            // No officer looked up: the default stays.
        } else if (const auto cpf = m_caches.assinatura(orgao, QStringLiteral("1"), data)) {
            r.define(QStringLiteral("CPF_ORDENADOR"), *cpf);
        } else if (m_d.achadoAssinatura) {
            // The row goes on with the default CPF. Without assinaturaPorLinha the finding comes
            // once per date, as the date is part of its key and the row number is 0.
            achado(ou(p.tabelaOrdenador, QStringLiteral("Ordenador")), ou(p.relacaoOrdenador, m_relacaoAssinatura),
                   QStringLiteral("Data de Gestão"), QStringLiteral("Não existe ordenador para data do lançamento"), data,
                   ug, 0, m_d.assinaturaPorLinha);
        }
        if (!p.procuraContador.value_or(m_d.procuraContador))
            return;
        if (const auto cpf = m_caches.assinatura(orgao, QStringLiteral("2"), data))
            r.define(QStringLiteral("CPF_CONTADOR"), *cpf);
        else if (m_d.achadoContador)
            achado(QStringLiteral("Contador"), ou(p.relacaoContador, m_relacaoAssinatura), QStringLiteral("Data de Gestão"),
                   QStringLiteral("Não existe Contador para data do lançamento"), data, ug, 0, m_d.assinaturaPorLinha);
    }

    // Values longer than their column: a creditor's name is cut to its width,
    // anything else cut and logged.
    void ajustaLarguras(RegistroEcontas &r, const QString &documento)
    {
        for (qsizetype i = 0; i < m_colunas100.size(); ++i) {
            const int largura = m_larguras100[size_t(i)];
            if (largura <= 0)
                continue;
            const QString &nome = m_colunas100.at(i);
            const QVariant v = r.valor(nome);
            // Numbers, dates and NULLs have no text width to keep to.
            if (v.isNull() || v.typeId() != QMetaType::QString)
                continue;
            const QString texto = v.toString();
            if (texto.size() <= largura)
                continue;
            // The finding keeps the whole text, so what was cut can still be read.
            if (nome != QLatin1String("NOME_CREDOR"))
                achado(m_d.rotulo, m_d.rotulo, nome, QStringLiteral("Valor maior que a coluna: cortado"), documento,
                       texto, m_ctx.RegistroAtual);
            r.define(nome, texto.left(largura));
        }
    }

    // The next number of an entry row by the builder's order, never one an
    // earlier row of the run took.
    int numera(const PasseConstrutorEcontas &p)
    {
        // Here the counter ends on the number given. With the counter at 10 and the last entry row
        // at 12, the step gives 11, the maximum 13, and 13 is both the row's number and the new
        // counter.
        if (p.numeracao.value_or(m_d.numeracao) == NumeracaoEcontas::AvancoPrimeiro) {
            ++m_ctx.ContadorSequencial;
            m_ctx.ContadorSequencial = std::max(m_ctx.ContadorSequencial, m_ctx.UltimoSequencialLancamento + 1);
            m_ctx.UltimoSequencialLancamento = m_ctx.ContadorSequencial;
            return m_ctx.ContadorSequencial;
        }
        // In this order the counter ends one past the number given: from 10, with the last row at
        // 12, the row gets 13 and the counter stands at 14. A lot header that follows can take it
        // as it is.
        m_ctx.ContadorSequencial = std::max(m_ctx.ContadorSequencial, m_ctx.UltimoSequencialLancamento + 1);
        m_ctx.UltimoSequencialLancamento = m_ctx.ContadorSequencial;
        return m_ctx.ContadorSequencial++;
    }

    // One entry row: built, signed, checked, numbered and inserted under the
    // builder's policy. True when it was stored.
    bool linha(const PasseConstrutorEcontas &p, const RegistroEcontas &doc, const ContaEventoEcontas *conta,
               const RegistroEcontas *historico, const LinhaFixaEcontas *fixa, const QString &chave)
    {
        // The condition is asked before anything is built, with an empty row as the current one.
        // With numeraOmitida the omitted row still uses up a number, which leaves a gap in the
        // sequence.
        if (fixa && fixa->quando) {
            const RegistroEcontas vazia;
            if (!fixa->quando({doc, conta, vazia, m_ctx, historico, m_anterior, m_licitacao, m_item})) {
                if (fixa->numeraOmitida)
                    numera(p);
                return false;
            }
        }
        m_ctx.ContadorSequencial += p.passoLinha;
        // From the general to the particular: standard columns, then those of the pass, the
        // old-plan look-up and the fixed row. Changing the order would change which value wins.
        RegistroEcontas r = linhaPadrao(p, doc, conta, historico, chave);
        aplica(p.colunas, doc, conta, historico, r);
        if (m_consulta)
            aplica(m_consulta->colunas, doc, conta, historico, r);
        if (fixa)
            aplica(fixa->colunas, doc, conta, historico, r);
        // After the columns, because the search needs the row's final organ and date; before the
        // findings, because their rules may read the officers.
        if (const OrdenadorDataEcontas *ordenador = ordenadorData(p))
            ordenadorDaData(*ordenador, r);
        else
            assinaturas(p, r);
        for (const AchadoLinhaEcontas &a : p.achados)
            achadoDe(a, {doc, conta, r, m_ctx, historico, m_anterior, m_licitacao, m_item});
        const QString codConta = r.texto(QStringLiteral("COD_CONTA"));
        const VerificacaoContaEcontas &plano = p.verificaConta ? *p.verificaConta : m_d.verificaConta;
        // Fixed rows can opt out of the check. An account that is not in the plan gives a finding,
        // and the row is written nevertheless.
        if (plano.ativa && (!fixa || fixa->verificaConta)
            && !(plano.contendo ? m_caches.contaNoPlano(codConta) : m_caches.planos.contains(codConta.left(9))))
            achado(plano.tabela, plano.relacao, QString(), plano.erro, codConta, r.texto(plano.ocorrencia2), 0,
                   plano.cadaLinha);
        // Refused here, the row takes no number, but the findings above have already been written.
        if (p.insereLinha && !p.insereLinha({doc, conta, r, m_ctx, historico, m_anterior}))
            return false;
        // Both number columns get the same number. From here on it is used up, even if the row is
        // refused below.
        const QString numero = CompletaComZeros(QStringLiteral("0000000000"), QString::number(numera(p)));
        r.define(QStringLiteral("SEQUENCIAL"), numero);
        r.define(QStringLiteral("SEQ_CONTABIL"), numero);
        // Kept for the header that comes after the rows. They are set before the insert, so a
        // refused row also leaves its values here.
        m_ctx.UltimoEvento = r.texto(QStringLiteral("COD_EVENTO"));
        m_ctx.UltimoLote = r.texto(QStringLiteral("REG090"));
        m_ctx.UltimaDataLancamento = r.texto(QStringLiteral("DATA_LANCAMENTO"));
        m_ultimoOrgao = r.texto(QStringLiteral("ORGAO_UNIDADE_GESTORA"));
        // Tested just for builders whose list has the column. The finding names the commitment's
        // number.
        if (m_colunas100.contains(QLatin1String("MODALIDADE_EMPENHO")) && r.nulo(QStringLiteral("MODALIDADE_EMPENHO"))) {
            achado(m_d.rotulo, m_d.rotulo, QStringLiteral("Modalidade"), QStringLiteral("Modalidade do empenho inválida"),
                   doc.texto(QStringLiteral("EMPNUMERO")), QString(), m_ctx.RegistroAtual);
            return false;
        }
        // Last of the changes to the row, so the account check above has seen the uncut account.
        ajustaLarguras(r, doc.texto(p.campoDocumento));
        // The reference below may point to either of these two, so they have to live as long as it
        // does. A fixed row's own policy goes before that of the pass or builder.
        TratamentoInsercaoEcontas silenciosa;
        silenciosa.politica = PoliticaInsercaoEcontas::Silenciosa;
        TratamentoInsercaoEcontas semGuarda;
        semGuarda.politica = PoliticaInsercaoEcontas::SemGuarda;
        const TratamentoInsercaoEcontas &tratamento = fixa && fixa->recusaSilenciosa ? silenciosa
                                                      : fixa && fixa->semGuarda      ? semGuarda
                                                                                     : m_tratamento100;
        // A required column without a value is treated as an error of the insert without sending
        // it: SemGuarda throws, any other policy handles the message in recusa.
        for (const QString &obrigatoria : p.colunasObrigatorias)
            if (r.nulo(obrigatoria)) {
                const QString mensagem = QStringLiteral("Parâmetro sem valor: ") + obrigatoria;
                if (tratamento.politica == PoliticaInsercaoEcontas::SemGuarda)
                    throw DatabaseError(mensagem);
                recusa(mensagem, r, tratamento);
                return false;
            }
        if (!insere(*m_insere100, m_colunas100, r, tratamento))
            return false;
        // Counted after the insert, so the record tells stored rows from tried ones; the header at
        // the end depends on it.
        ++m_atual.linhas;
        m_atual.maiorValor = std::max(m_atual.maiorValor, Currency::fromVariant(r.valor(QStringLiteral("VELOTESTE"))));
        return true;
    }

    void insere090(const PasseConstrutorEcontas &p, const RegistroEcontas &doc, const QString &chave,
                   const QString &data, const QString &evento, const Currency &valor, const QString *orgao = nullptr,
                   bool avanca = true)
    {
        const Currency total = valor * p.fatorLote;
        // For builders whose counter ends on the last row's number (AvancoPrimeiro) the step must
        // come before the header takes its number. The flag is then cleared so that the counter is
        // not stepped twice.
        if (avanca && p.loteAposAvanco) {
            ++m_ctx.ContadorSequencial;
            avanca = false;
        }
        const QString numero = CompletaComZeros(QStringLiteral("0000000000"), QString::number(m_ctx.ContadorSequencial));
        RegistroEcontas r;
        r.define(QStringLiteral("TIPOREGISTRO"), QStringLiteral("090"));
        r.define(QStringLiteral("SEQUENCIAL"), numero);
        r.define(QStringLiteral("BRANCO1"), QStringLiteral(" "));
        r.define(QStringLiteral("SEQ_CONTABIL"), numero);
        // executaCaso hands over the organ of the document's last row; otherwise it comes from the
        // source document.
        r.define(QStringLiteral("ORGAO_UNIDADE_GESTORA"),
                 orgao ? *orgao : CompletaComZeros(QStringLiteral("0000000000"), doc.texto(QStringLiteral("UNDCODORGAOTCMPA"))));
        r.define(QStringLiteral("DATA_LANCAMENTO"), data);
        r.define(QStringLiteral("COD_EVENTO"), evento);
        r.define(QStringLiteral("COMPLEMENTO_HIS_PADRAO"), QString(QLatin1String("")));
        r.define(QStringLiteral("VALOR"), ValorTextoEcontas(total));
        r.define(QStringLiteral("OPERACAO_CONTABIL"), QStringLiteral("1"));
        r.define(QStringLiteral("FINAL"), QStringLiteral("*"));
        // Taken from the monthly list's code, while the entry rows carry m_periodo, which may be
        // the quadrimester's code.
        r.define(QStringLiteral("REG000"), m_ctx.controles.periodoMensal.left(3));
        r.define(QStringLiteral("VELOTESTE"), total.toDecimalString());
        r.define(QStringLiteral("UG"), m_ctx.CodigoUG);
        r.define(QStringLiteral("DTINI"), m_ctx.DataInicial);
        r.define(QStringLiteral("DTFIM"), m_ctx.DataFinal);
        r.define(QStringLiteral("REG090"), chave);
        // The pass's header columns come last and may replace any value above, the number
        // included.
        aplica(p.colunasLote, doc, nullptr, nullptr, r);
        // The usual order: the header has taken the counter's value, and the counter moves on for
        // the next row.
        if (avanca)
            ++m_ctx.ContadorSequencial;
        // The outcome is not used: a refused header leaves the entry rows as they are.
        insere(*m_insere090, ColunasLinha090Econtas(), r, p.tratamento090 ? *p.tratamento090 : m_d.tratamento090);
    }

    bool insere(platform::Query &q, const QStringList &colunas, const RegistroEcontas &r,
                const TratamentoInsercaoEcontas &t)
    {
        // The columns are bound anew for each row; one the record does not define must not keep
        // the value of the row before.
        for (const QString &c : colunas)
            q.bind(c, r.valor(c));
        // Without a guard the error goes up through the click and ends it, with what was written
        // so far kept by ExecutaConstrutorEcontas.
        if (t.politica == PoliticaInsercaoEcontas::SemGuarda) {
            q.exec();
            return true;
        }
        try {
            q.exec();
            return true;
        } catch (const DatabaseError &erro) {
            recusa(erro.message(), r, t);
            return false;
        }
    }

    // Decides what becomes of a refused row's message. The row itself is lost in each case; the
    // policies differ in whether a finding, a box or nothing tells of it.
    void recusa(const QString &mensagem, const RegistroEcontas &r, const TratamentoInsercaoEcontas &t)
    {
        // The kind of error is read from Firebird's message. Its text "PRIMARY or UNIQUE KEY"
        // makes a broken unique key count as a primary one, and a message that names a foreign key
        // is never taken for a primary one.
        const bool estrangeira = contem(mensagem, "FOREIGN KEY");
        const bool primaria = !estrangeira && contem(mensagem, "PRIMARY");
        const auto registra = [&](const QString &erro,
                                  const std::optional<TratamentoInsercaoEcontas::Registro> &proprio = std::nullopt) {
            // A key violation may have a table, relation and occurrence fields of its own; without
            // them the policy's general ones apply. The occurrences are names of columns read from
            // the refused row.
            const TratamentoInsercaoEcontas::Registro textos =
                proprio ? *proprio : TratamentoInsercaoEcontas::Registro{t.tabela, t.relacao, t.ocorrencia1, t.ocorrencia2};
            achado(textos.tabela, textos.relacao, QString(), erro, r.texto(textos.ocorrencia1), r.texto(textos.ocorrencia2),
                   m_ctx.RegistroAtual);
        };
        switch (t.politica) {
        case PoliticaInsercaoEcontas::Silenciosa:
        // Does not arrive here, since linha and insere let the error out for this policy; it is
        // listed to complete the switch.
        case PoliticaInsercaoEcontas::SemGuarda:
            return;
        case PoliticaInsercaoEcontas::Registrada:
            // For either key the fixed text goes first, then the database's message if
            // chavesComMensagem allows it; with neither the refusal stays silent.
            if (estrangeira) {
                if (!t.erroChaveEstrangeira.isEmpty())
                    registra(t.erroChaveEstrangeira, t.registroEstrangeira);
                else if (t.chavesComMensagem)
                    registra(mensagem, t.registroEstrangeira);
            } else if (primaria) {
                if (!t.erroChavePrimaria.isEmpty())
                    registra(t.erroChavePrimaria, t.registroPrimaria);
                else if (t.chavesComMensagem)
                    registra(mensagem, t.registroPrimaria);
            } else if (t.registraOutras) {
                registra(mensagem);
            }
            return;
        // A broken key is expected here, such as a row that is already there, and passes without a
        // finding; any other error is recorded.
        case PoliticaInsercaoEcontas::RegistradaExcetoChaves:
            if (!estrangeira && !primaria)
                registra(mensagem);
            return;
        // Tells the user in a box and writes no finding; key violations are passed over.
        case PoliticaInsercaoEcontas::Mensagem:
            if (!estrangeira && !primaria)
                platform::prompt().message(QStringLiteral("Informação"), t.mensagem.isEmpty() ? mensagem : t.mensagem,
                                           platform::PromptIcon::Information);
            return;
        }
    }

    const DescricaoConstrutorEcontas &m_d;
    ContextoEcontas &m_ctx;
    Database &m_db;
    // Needs the database and the description, so it stands after both: members are initialised in
    // the order of declaration.
    CachesLancamentos m_caches;
    const int m_exercicio;
    const QString m_periodo;
    const QStringList m_colunas100;
    // Computed from m_colunas100 and must stay declared after it. The two run in parallel: index i
    // is the same column in both.
    const std::vector<int> m_larguras100;
    std::unique_ptr<platform::Query> m_insere100;
    // Null for exercises up to 2020.
    std::unique_ptr<platform::Query> m_insere090;
    // The values for which semContas has already shown its box, across the passes.
    QSet<QString> m_caixas;
    QString m_relacaoAssinatura;
    // The policy of the current pass for entry rows; the one for headers is chosen at the insert.
    TratamentoInsercaoEcontas m_tratamento100;
    // The organ of the last row numbered, kept for the headers of executaCaso.
    QString m_ultimoOrgao;
    // The documents of this click's earlier passes by the field a later pass
    // finds them by, the current document's and the one found again.
    QString m_campoRegistro;
    QHash<QString, DocumentoAnteriorEcontas> m_anteriores;
    DocumentoAnteriorEcontas m_atual;
    // Points into m_anteriores or is null; valid while one document is worked on.
    const DocumentoAnteriorEcontas *m_anterior = nullptr;
    // The document's tender, the old plan's look-up and item of the row.
    const RegistroEcontas *m_licitacao = nullptr;
    // Set just while eventoAntigo writes its rows; null means the row comes from another path.
    const ConsultaEventoAntigoEcontas *m_consulta = nullptr;
    const ItemEventoAntigoEcontas *m_item = nullptr;
};

}

// --- Values --------------------------------------------------------------------------

ValorColunaEcontas ValorColunaEcontas::doCampo(const QString &campo)
{
    // Three makers for the three kinds of value a column can take: a field of the document, a
    // constant, a rule. Each fills the one member that avalia reads for its kind.
    ValorColunaEcontas v;
    v.tipo = Tipo::Campo;
    v.campo = campo;
    return v;
}

ValorColunaEcontas ValorColunaEcontas::fixo(const QVariant &valor)
{
    ValorColunaEcontas v;
    v.tipo = Tipo::Constante;
    v.constante = valor;
    return v;
}

ValorColunaEcontas ValorColunaEcontas::pela(RegraColunaEcontas regra)
{
    ValorColunaEcontas v;
    v.tipo = Tipo::Regra;
    v.regra = std::move(regra);
    return v;
}

QVariant ValorColunaEcontas::avalia(const FonteLinhaEcontas &fonte) const
{
    switch (tipo) {
    case Tipo::Campo:
        return fonte.documento.valor(campo);
    case Tipo::Constante:
        return constante;
    case Tipo::Regra:
        // A rule that was left empty gives an invalid QVariant, which counts as NULL.
        return regra ? regra(fonte) : QVariant();
    }
    return {};
}

// The columns an entry row is inserted with, in order; the names serve as parameters too. A column
// that a rule defines but this list lacks is not written. The last two must stay after DTFIM,
// because the shorter list below is cut there.
const QStringList &ColunasLinha100Econtas()
{
    static const QStringList colunas = {
        QStringLiteral("TIPOREGISTRO"), QStringLiteral("SEQUENCIAL"), QStringLiteral("BRANCO1"),
        QStringLiteral("ESFERA_PODER"), QStringLiteral("ORGAO_UNIDADE_GESTORA"), QStringLiteral("SEQ_CONTABIL"),
        QStringLiteral("DATA_LANCAMENTO"), QStringLiteral("COD_EVENTO"), QStringLiteral("COD_CONTA"),
        QStringLiteral("OPERACAO_CONTABIL"), QStringLiteral("COD_HISTORICO_PADRAO"),
        QStringLiteral("COMPLEMENTO_HIS_PADRAO"), QStringLiteral("VALOR"), QStringLiteral("VINCULO_CONTABIL"),
        QStringLiteral("ESFERA_ORCAMENTARIA"), QStringLiteral("TIPO_ADMINISTRACAO"), QStringLiteral("COD_FUNCAO"),
        QStringLiteral("COD_SUBFUNCAO"), QStringLiteral("COD_PROGRAMA"), QStringLiteral("DESC_PROGRAMA"),
        QStringLiteral("COD_PROJETO_ATIVIDADE"), QStringLiteral("NUM_PROJETO_ATIVIDADE"),
        QStringLiteral("DESC_PROJETO_ATIVIDADE"), QStringLiteral("COD_FONTE_RECURSO"),
        QStringLiteral("TIPO_ALTERACAO_ORCAMENTARIA"), QStringLiteral("NUM_LEI"), QStringLiteral("DATA_LEI"),
        QStringLiteral("NUM_DECRETO_PORTARIA"), QStringLiteral("DATA_DECRETO_PORTARIA"), QStringLiteral("NUM_DOCUMENTO"),
        QStringLiteral("TIPO_DOC_PROCESSADO"), QStringLiteral("DOC_CREDOR"), QStringLiteral("NOME_CREDOR"),
        QStringLiteral("MODALIDADE_EMPENHO"), QStringLiteral("MODALIDADE_LICITACAO"), QStringLiteral("TIPO_LICITACAO"),
        QStringLiteral("NUM_LICITACAO"), QStringLiteral("DATA_LICITACAO"), QStringLiteral("OBJETO_LICITADO"),
        QStringLiteral("TIPO_APURACAO"), QStringLiteral("TIPO_PUBLICACAO"), QStringLiteral("DATA_PUBLICACAO"),
        QStringLiteral("VALOR_ADJUDICADO"), QStringLiteral("TIPO_DOC_FISCAL"), QStringLiteral("SERIE_NOTA"),
        QStringLiteral("NUMERO_NOTA"), QStringLiteral("DATA_NOTA"), QStringLiteral("ICMS_DESTACADO"),
        QStringLiteral("ICMS_RETIDO"), QStringLiteral("SERIE_SELO"), QStringLiteral("NUMERO_SELO"),
        QStringLiteral("REFERENCIA"), QStringLiteral("COD_CFOP"), QStringLiteral("ISS_DESTACADO"),
        QStringLiteral("INSS_DESTACADO"), QStringLiteral("VALIDADE_NOTA"), QStringLiteral("BANCO"),
        QStringLiteral("AGENCIA"), QStringLiteral("CONTA_CORRENTE"), QStringLiteral("TIPO_TRANSACAO"),
        QStringLiteral("NUM_TRANSACAO"), QStringLiteral("CPF_ORDENADOR"), QStringLiteral("CPF_CONTADOR"),
        QStringLiteral("BRANCO2"), QStringLiteral("FINAL"), QStringLiteral("REG000"), QStringLiteral("VELOTESTE"),
        QStringLiteral("UG"), QStringLiteral("DTINI"), QStringLiteral("DTFIM"), QStringLiteral("CLASS_REC_DESP"),
        QStringLiteral("REG090")};
    return colunas;
}

const QStringList &ColunasLinha100AntigoEcontas()
{
    // The full list up to and including DTFIM, so without CLASS_REC_DESP and REG090. A column
    // added before DTFIM enters this list as well.
    static const QStringList colunas = ColunasLinha100Econtas().mid(0, ColunasLinha100Econtas().indexOf(u"DTFIM") + 1);
    return colunas;
}

// The two rows an old-plan item gives: first its credit account, then its debit account. On the
// Proprio side they are written as C and D, on the other as D and C, which reverses the entry
// while the accounts keep their order.
const std::vector<LinhaFixaEcontas> &ParEventoAntigoEcontas(LadoEventoEcontas lado)
{
    const auto par = [](const char *credito, const char *debito) {
        // The pointer to member lets one rule read either account of the item. The account is cut
        // to 11 characters; without an item the rule gives an empty text.
        const auto conta = [](QVariant ItemEventoAntigoEcontas::*lado) {
            return ValorColunaEcontas::pela([lado](const FonteLinhaEcontas &f) {
                return f.item ? (f.item->*lado).toString().left(11) : QString();
            });
        };
        LinhaFixaEcontas primeira;
        primeira.colunas = {{QStringLiteral("COD_CONTA"), conta(&ItemEventoAntigoEcontas::credito)},
                            {QStringLiteral("OPERACAO_CONTABIL"), ValorColunaEcontas::fixo(QString::fromLatin1(credito))}};
        LinhaFixaEcontas segunda;
        segunda.colunas = {{QStringLiteral("COD_CONTA"), conta(&ItemEventoAntigoEcontas::debito)},
                           {QStringLiteral("OPERACAO_CONTABIL"), ValorColunaEcontas::fixo(QString::fromLatin1(debito))}};
        return std::vector<LinhaFixaEcontas>{primeira, segunda};
    };
    // Both pairs are built once, and the reference returned stays valid for the whole run.
    static const std::vector<LinhaFixaEcontas> proprio = par("C", "D");
    static const std::vector<LinhaFixaEcontas> invertido = par("D", "C");
    return lado == LadoEventoEcontas::Proprio ? proprio : invertido;
}

// The settings that builders of the old plan share; the caller adds the passes, the prefix and the
// text of the account finding. Rows refused by the database are dropped silently, for entries and
// headers alike.
DescricaoConstrutorEcontas DescricaoPlanoAntigoEcontas(const QString &botao, const QString &legenda,
                                                       const QString &rotulo, const QString &tabelaConta)
{
    DescricaoConstrutorEcontas d;
    d.botao = botao;
    d.legenda = legenda;
    d.rotulo = rotulo;
    d.passoInicial = false;
    // Goes with passoInicial false: the counter already stands on the next number, so a first step
    // would leave a gap.
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    d.tratamento090.politica = PoliticaInsercaoEcontas::Silenciosa;
    // The account is looked for inside the accounts of PLANOCONTAS, and a miss is reported for
    // each row.
    d.verificaConta.ativa = true;
    d.verificaConta.contendo = true;
    d.verificaConta.cadaLinha = true;
    d.verificaConta.tabela = tabelaConta;
    // Even with its default content its presence matters: it makes ordenadorData return a rule, so
    // linha uses ordenadorDaData in place of assinaturas and the accountant stays at the default.
    d.ordenadorData = OrdenadorDataEcontas{};
    d.fontePorCodigo = true;
    d.colunas100 = ColunasLinha100AntigoEcontas();
    return d;
}

// The columns of a lot header, which goes to the same table as the entries. What colunasLote
// defines outside this list is not stored.
const QStringList &ColunasLinha090Econtas()
{
    static const QStringList colunas = {
        QStringLiteral("TIPOREGISTRO"), QStringLiteral("SEQUENCIAL"), QStringLiteral("BRANCO1"),
        QStringLiteral("SEQ_CONTABIL"), QStringLiteral("ORGAO_UNIDADE_GESTORA"), QStringLiteral("DATA_LANCAMENTO"),
        QStringLiteral("COD_EVENTO"), QStringLiteral("COMPLEMENTO_HIS_PADRAO"), QStringLiteral("VALOR"),
        QStringLiteral("OPERACAO_CONTABIL"), QStringLiteral("FINAL"), QStringLiteral("REG000"),
        QStringLiteral("VELOTESTE"), QStringLiteral("UG"), QStringLiteral("DTINI"), QStringLiteral("DTFIM"),
        QStringLiteral("REG090")};
    return colunas;
}

// The amount goes as whole cents without a separator, on a base of fifteen zeros: 1234.56 is
// handed over as "123456".
QString ValorTextoEcontas(const Currency &valor)
{
    return CompletaComZeros(QStringLiteral("000000000000000"), QString::number(valor.cents()));
}

// 5 March 2023 gives "05032023". An invalid or missing date gives a null text, and no signature
// term with a start date covers it.
QString DataTextoEcontas(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString();
}

QString EsferaOrcamentariaEcontas(const QString &funcao)
{
    // Functions beginning with 4 come first here and in TipoAdministracaoEcontas, so both columns
    // agree for them.
    if (funcao.startsWith(QLatin1Char('4')))
        return QStringLiteral("30");
    // The list is searched as text, so the empty function has to be ruled out first: an empty text
    // is contained in any other and would give "20" instead of "10".
    if (!funcao.isEmpty() && QStringLiteral("08 09 10").contains(funcao))
        return QStringLiteral("20");
    return QStringLiteral("10");
}

QString TipoAdministracaoEcontas(const QString &funcao, const QString &tipo)
{
    return funcao.startsWith(QLatin1Char('4')) ? QStringLiteral("9") : tipo;
}

// Fills with zeros on the right: "1500" becomes "1500000000". A longer code is cut to ten
// characters and an empty one gives ten zeros.
QString FonteRecursoEcontas(const QString &fonte)
{
    return (fonte.trimmed() + QStringLiteral("0000000000")).left(10);
}

// Appends the values of a row without budget classification. As the last entry for a column wins,
// a pass that needs one of these columns filled must add its own after this call.
void ColunasSemClassificacaoEcontas(ColunasEcontas &c)
{
    const auto fixo = [](const char *t) { return ValorColunaEcontas::fixo(QString::fromLatin1(t)); };
    c.emplace_back(QStringLiteral("COD_FUNCAO"), fixo("00"));
    c.emplace_back(QStringLiteral("COD_SUBFUNCAO"), fixo("000"));
    c.emplace_back(QStringLiteral("COD_PROGRAMA"), fixo("0000"));
    c.emplace_back(QStringLiteral("DESC_PROGRAMA"), fixo(" "));
    c.emplace_back(QStringLiteral("COD_PROJETO_ATIVIDADE"), fixo("0"));
    c.emplace_back(QStringLiteral("NUM_PROJETO_ATIVIDADE"), fixo("000"));
    c.emplace_back(QStringLiteral("DESC_PROJETO_ATIVIDADE"), fixo(" "));
}

// Appends the values of a row without document or creditor. The "0" for MODALIDADE_EMPENHO is
// needed: with a NULL there linha would refuse the row.
void ColunasSemDocumentoEcontas(ColunasEcontas &c)
{
    const auto fixo = [](const char *t) { return ValorColunaEcontas::fixo(QString::fromLatin1(t)); };
    c.emplace_back(QStringLiteral("NUM_DOCUMENTO"), fixo(" "));
    c.emplace_back(QStringLiteral("TIPO_DOC_PROCESSADO"), fixo("00"));
    c.emplace_back(QStringLiteral("DOC_CREDOR"), fixo("00000000000000"));
    c.emplace_back(QStringLiteral("NOME_CREDOR"), fixo(" "));
    c.emplace_back(QStringLiteral("MODALIDADE_EMPENHO"), fixo("0"));
}

// A piece of SQL for statements in which O is the alias of a row with REOCLASSIFICACAO, REOORGAO
// and REOUNIDADE. The budget line of the same organ and unit comes first, then one with the same
// nature alone. MIN makes each subquery give a single value, and NULL when nothing fits.
const QString &LinhaOrcamentoReceitaEcontas()
{
    static const QString linha = QStringLiteral(
        "COALESCE((SELECT MIN(R1.ORCCOD) FROM ORCAMENTORECEITA R1 WHERE R1.ORCNATUREZARECEITA = O.REOCLASSIFICACAO "
        "AND R1.ORCORGAO = O.REOORGAO AND R1.ORCUNIDADE = O.REOUNIDADE), "
        "(SELECT MIN(R2.ORCCOD) FROM ORCAMENTORECEITA R2 WHERE R2.ORCNATUREZARECEITA = O.REOCLASSIFICACAO))");
    return linha;
}

QString DocumentoCredorEcontas(int tipoPessoa, const QString &cpf, const QString &cnpj)
{
    // A CPF has 11 digits and the column 14, so it is completed with zeros; an empty one goes
    // through the same step.
    if (tipoPessoa == 2)
        return CompletaComZeros(QStringLiteral("00000000000000"), cpf.trimmed());
    // A CNPJ kept with its separators is written as its digits.
    const QString numero = cnpj.trimmed();
    // A bare CNPJ has 14 characters and a punctuated one 18, so the length tells whether
    // separators have to go. Shorter numbers pass unchanged.
    return numero.size() > 14 ? SoNumeros(numero) : numero;
}

// O, E and G become "1", "2" and "3"; the letters must be capitals. Anything else gives a null
// text, which linhaPadrao turns into a NULL.
QString ModalidadeEmpenhoEcontas(const QString &modalidade)
{
    const QString m = modalidade.trimmed();
    if (m == QLatin1String("O"))
        return QStringLiteral("1");
    if (m == QLatin1String("E"))
        return QStringLiteral("2");
    if (m == QLatin1String("G"))
        return QStringLiteral("3");
    return QString();
}

// An unknown or empty code gives "00", the same value linhaPadrao writes for a row without tender.
QString ModalidadeLicitacaoEcontas(const QString &modalidade)
{
    static const std::pair<const char *, const char *> modalidades[] = {
        {"1", "01"}, {"2", "09"}, {"3", "10"}, {"4", "11"}, {"5", "12"},
        {"6", "13"}, {"7", "14"}, {"8", "06"}, {"9", "16"}, {"C", "19"},
    };
    const QString m = modalidade.trimmed();
    for (const auto &[de, para] : modalidades)
        if (m == QLatin1String(de))
            return QString::fromLatin1(para);
    return QStringLiteral("00");
}

// The prefix is what keeps the keys of different builders apart, because ContadorLote starts again
// at 0 with each click.
QString ChaveLoteEcontas(const QString &prefixo, int digitos, int numero)
{
    return prefixo + AlinhaTexto(digitos, QStringLiteral("0"), QString::number(numero), QStringLiteral("I"));
}

// The entry point of a builder. It commits what it wrote, unless the caller has already opened a
// transaction; then the caller decides on commit or rollback.
void ExecutaConstrutorEcontas(const DescricaoConstrutorEcontas &descricao, ContextoEcontas &ctx, Database &db)
{
    // The findings' statement is prepared again inside the click's transaction.
    const auto clica = [&] {
        // The object is a temporary and is gone before aposPasses runs, together with its caches
        // and its prepared inserts.
        CliqueConstrutor(descricao, ctx, db).executa();
        if (descricao.aposPasses)
            descricao.aposPasses(ctx, db);
    };
    // No transaction of its own inside another one; an error simply goes up to the caller.
    if (db.inTransaction()) {
        clica();
        return;
    }
    ctx.insercaoErros.reset();
    platform::Transaction transacao(db);
    try {
        clica();
    } catch (...) {
        // What was staged before an error that ends the run stays.
        ctx.insercaoErros.reset();
        transacao.commit();
        throw;
    }
    // Dropped before the commit on this path as on the one above, so no statement prepared inside
    // the transaction outlives it.
    ctx.insercaoErros.reset();
    transacao.commit();
}
