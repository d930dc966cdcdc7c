/*
 * Writes the annual balance return by running a fixed list of steps, chosen by exercise. Before
 * 2021 the steps work on the months staged in REG100: openings are summed, closings produced and
 * entries copied. From 2021 REG100 and REG080 are emptied first and routines called by name fill
 * them again before lines are read from them. Either way the lines collect in LinhasArquivo, whose
 * size gives the next line number, and the file is written once at the end. The steps hand rows to
 * each other through the REG tables and counters through the context, so their order is part of
 * the result.
 */
#include "BalancoEcontas.h"

#include "econtas/EcontasGerar.h"
#include "econtas/Gera2018Econtas.h"
#include "econtas/GeradorEcontas.h"
#include "econtas/LancamentosEcontas.h"
#include "econtas/ModeloEcontas.h"
#include "econtas/SaldosEcontas.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <functional>
#include <map>
#include <vector>

namespace {

using platform::Database;
using namespace campos_econtas;

const QString TextoErro = QStringLiteral("Erro");
// These labels tell balance rows from entries. lancamentosMeses spells both out in its SQL and
// preparaMeses tests for their common part "_Saldo", so a change here has to be made there as
// well.
const QString RotuloInicial = QStringLiteral("1_Saldo Inicial");
const QString RotuloFinal = QStringLiteral("2_Saldo Final");
// The period of the balance rows; several SQL texts below write the same value out.
const QString Balanco = QStringLiteral("999");

QString semBrancosFinais(QString texto)
{
    while (texto.endsWith(QLatin1Char(' ')))
        texto.chop(1);
    return texto;
}

// The record-100 fields of the re-save form, with its classification and its
// closing text (the 20 blanks and the text after COD_LICITACAO) replaced.
PerfilLinha perfil100(const CampoLinha &classificacao, const std::vector<CampoLinha> &fechamento)
{
    // p is a copy, so the replacements below do not reach the shared layout.
    PerfilLinha p = PerfilLinha100(VarianteLinha100::Regravacao);
    std::vector<CampoLinha> campos;
    for (std::size_t i = 0; i < p.campos.size(); ++i) {
        const CampoLinha &c = p.campos[i];
        // The classification is found by its place, directly after CPF_CONTADOR, so the base
        // layout must keep that order. i > 0 guards the look back from the first field.
        if (i > 0 && p.campos[i - 1].coluna == QLatin1String("CPF_CONTADOR")) {
            campos.push_back(classificacao);
            continue;
        }
        campos.push_back(c);
        // An empty fechamento means that the closing fields of the base layout stay, as the entry
        // lines want it.
        if (c.coluna == QLatin1String("COD_LICITACAO") && !fechamento.empty()) {
            campos.insert(campos.end(), fechamento.begin(), fechamento.end());
            // The loop's own ++i then steps past the last dropped field: with COD_LICITACAO at
            // index 30, fields 31 and 32 are left out and copying goes on at 33.
            i += 2;   // the blanks and the closing text
        }
    }
    p.campos = std::move(campos);
    return p;
}

}

// Gives the ten characters of an entry's classification, with the last two set to zero for codes
// beginning with 1, 2, 3, 4, 7 or 9: "1718011122" becomes "1718011100". A code beginning with 5
// comes back as it is, and so does any code under a FUNDEB revenue budget label.
QString ClassificacaoLancamentoBalanco(const QString &classificacao, const QString &rotulo)
{
    // The padding guarantees a first character to test: an empty code becomes ten blanks, and as a
    // blank is not among the listed digits they are returned unchanged.
    const QString c = (classificacao + QString(10, QLatin1Char(' '))).left(10);
    if (rotulo.startsWith(QStringLiteral("Orçamento da Receita FUNDEB")) || !QStringLiteral("123479").contains(c.at(0)))
        return c;
    return c.left(8) + QStringLiteral("00");
}

// The balance label, cut to 84 characters, takes the place of both closing fields of the base
// layout. The profile is built at the first call and the same object is returned afterwards.
const PerfilLinha &PerfilLinhaSaldoBalanco()
{
    static const PerfilLinha p = perfil100(
        calc(10, [](const RegistroEcontas &r, const ParametrosLinha &) {
            return ClassificacaoLinha100(r.texto(QStringLiteral("CLASS_REC_DESP")), VarianteLinha100::Regravacao);
        }),
        {calc(84, [](const RegistroEcontas &r, const ParametrosLinha &) { return r.texto(QStringLiteral("BRANCO2")).left(84); })});
    return p;
}

// Differs from the base layout in the classification alone; the closing fields stay because no
// replacement is passed.
const PerfilLinha &PerfilLinhaLancamentoBalanco()
{
    static const PerfilLinha p = perfil100(calc(10, [](const RegistroEcontas &r, const ParametrosLinha &) {
                                               return ClassificacaoLancamentoBalanco(r.texto(QStringLiteral("CLASS_REC_DESP")),
                                                                                     r.texto(QStringLiteral("BRANCO2")));
                                           }),
                                           {});
    return p;
}

// Changes a copy, so users of PerfilLinha090 itself keep their SEQ_CONTABIL field; here a sequence
// field stands in its place.
const PerfilLinha &PerfilLinha090Balanco()
{
    static const PerfilLinha p = [] {
        PerfilLinha l = PerfilLinha090();
        for (CampoLinha &c : l.campos)
            if (c.coluna == QLatin1String("SEQ_CONTABIL"))
                c = sequencia();
        return l;
    }();
    return p;
}

// construtores runs these names one after the other, so the order of the list is the order in
// which the year is built.
const QStringList &ConstrutoresBalancoEcontas()
{
    static const QStringList botoes = {
        QStringLiteral("odesp2015"), QStringLiteral("nboREC"), QStringLiteral("nbac"),    QStringLiteral("rec2015"),
        QStringLiteral("arec2015"),  QStringLiteral("rex2018"), QStringLiteral("emp2015"), QStringLiteral("NBCEMP"),
        QStringLiteral("liq2015"),   QStringLiteral("NBaLIQ"),  QStringLiteral("pg2015"),  QStringLiteral("NBaPG"),
        QStringLiteral("pEX2018"),   QStringLiteral("nbrp"),    QStringLiteral("NbaRP"),   QStringLiteral("nbtb")};
    return botoes;
}

// Municipality M, exercise 2020, entity "A/B" and period item P give M_2020_A-B_P_ECONTAS.TXT. The
// older balance routine takes its file name from here too.
QString ArquivoBalancoEcontas(const ContextoEcontas &ctx)
{
    // Names come from the registries: a separator in them must not lead elsewhere.
    const auto parte = [](QString texto) {
        return texto.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    };
    const QString nome = parte(ctx.controles.nomeMunicipio) + QLatin1Char('_') + QString::number(ctx.controles.exercicio)
                         + QLatin1Char('_') + parte(ctx.NomeEntidadeAtual) + QLatin1Char('_') + parte(ctx.itemPeriodo())
                         + QStringLiteral("_ECONTAS.TXT");
    // A folder set in the context wins; otherwise the output folder is derived from the one in the
    // controls.
    const QString pasta = ctx.PastaArquivo.isEmpty() ? PastaSaidaEcontas(ctx.controles.pasta) : ctx.PastaArquivo;
    return QDir(pasta).filePath(nome);
}

namespace {

// One object is one run. inicio must come before any balance line, because it fills the CPF and
// the date that linhaSaldo puts into the rows.
class Balanco2020 {
public:
    Balanco2020(ContextoEcontas &ctx, Database &db) : m_ctx(ctx), m_db(db), m_exercicio(ctx.controles.exercicio) {}

    void executa()
    {
        m_ctx.ApuracaoSaldos = 0;
        // preparaMeses removes old 999 rows before aberturaAnual inserts new ones. inicio empties
        // REG000 and the line list, so the header can only follow it. limpeza comes after the
        // openings and closings because it stops the run when no 999 row is left.
        const std::vector<std::function<void()>> montagem2020 = {
            [this] { preparaMeses(); }, [this] { inicio(); },          [this] { cabecalho(); },
            [this] { aberturaAnual(); }, [this] { fechamentoAnual(); }, [this] { lancamentosMeses(); },
            [this] { limpeza(); },       [this] { encerramento(); },    [this] { trailer(); }};
        // The fixed corrections run after the builders and before the unit balances. limpeza has
        // to precede lancamentosBalanco, whose label test would pass over rows with a NULL label.
        const std::vector<std::function<void()>> reconstrucao = {
            [this] { esvazia(); },        [this] { inicio(); },     [this] { cabecalho(); },
            [this] { clica(QStringLiteral("OrdCont")); },
            [this] { construtores(); },   [this] { correcoesFixas(); },
            [this] { saldosUnidades(); },
            [this] { clica(QStringLiteral("SalF21")); },
            [this] { correcoes(); },      [this] { linhas080(); },
            [this] { clica(QStringLiteral("AtzR90Bal")); },
            [this] { limpeza(); },        [this] { lancamentosBalanco(); },
            [this] { encerramento(); },   [this] { trailer(); }};
        for (const auto &passo : m_exercicio < 2021 ? montagem2020 : reconstrucao)
            passo();
        grava();
    }

private:
    void etapa(const QString &texto)
    {
        m_ctx.controles.etapa = texto;
        m_ctx.atualizaTela();
    }

    // The routine gets the same context and database, so the controls and counters set before the
    // call are its input, and what it changes there stays changed for the next step.
    void clica(const QString &rotina) { ExecutaRotinaEcontas(rotina, m_ctx, m_db); }

    // proximaLinha counts this list, so a line's number has to be taken before the line is added
    // here.
    void acrescenta(const QString &linha)
    {
        m_ctx.LinhaAtual = linha;
        m_ctx.LinhasArquivo << linha;
        if (m_ctx.LinhasArquivo.size() % 256 == 0 && m_ctx.processaEventos)
            m_ctx.processaEventos();
    }

    // The number the next line takes.
    int proximaLinha() const { return int(m_ctx.LinhasArquivo.size()) + 1; }

    // A column name cannot be bound as a parameter, so ordem goes into the SQL text and must be a
    // literal from the code. The rows are read to the end first, leaving callers free to run other
    // statements while they loop.
    std::vector<std::pair<int, QString>> unidades(const char *ordem)
    {
        std::vector<std::pair<int, QString>> u;
        platform::Query q = m_db.query(QStringLiteral("SELECT UNICOD, UNINOME FROM UNIDADEGESTORA ORDER BY %1")
                                           .arg(QLatin1String(ordem)));
        q.exec();
        while (q.next())
            u.emplace_back(int(q.integer(QStringLiteral("UNICOD"))), q.text(QStringLiteral("UNINOME")));
        return u;
    }

    bool pergunta(const QString &texto)
    {
        return platform::prompt().question(QStringLiteral("Confirmação"), texto, false, platform::PromptIcon::Question);
    }

    // --- 2020: the staged months ---------------------------------------------------------

    void preparaMeses()
    {
        // The order counts: the first statement moves 35112990000 to 35112010000, so the second
        // sets event and history on those rows too. The last one clears the 999 rows of an earlier
        // run, which would otherwise stand beside the new ones.
        for (const char *sql : {
                 "UPDATE REG100 SET COD_CONTA = '35112010000' WHERE COD_CONTA = '35112990000'",
                 "UPDATE REG100 SET COD_EVENTO = '2950', COD_HISTORICO_PADRAO = '29502' WHERE COD_CONTA = '35112010000'",
                 "UPDATE REG100 SET COD_CONTA = '45112010000', COD_EVENTO = '1501', COD_HISTORICO_PADRAO = '15011' "
                 "WHERE COD_CONTA = '45112090000'",
                 "UPDATE REG100 SET COD_CONTA = '45112010000', COD_EVENTO = '1501', COD_HISTORICO_PADRAO = '15011' "
                 "WHERE COD_CONTA = '45112990000'",
                 "DELETE FROM REG100 WHERE REG000 = '999'"})
            m_db.exec(QString::fromLatin1(sql));
        const auto conta = [&](const QString &periodo, const QString &rotulo) {
            return m_db
                .scalar(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = :PERIODO AND BRANCO2 = :ROTULO"),
                        {{QStringLiteral("PERIODO"), periodo}, {QStringLiteral("ROTULO"), rotulo}})
                .toInt();
        };
        // Periods are 100 plus the month, so 112 is December and 101 January. Missing closings can
        // be accepted by the user, and the question is asked only when the count is 0; missing
        // openings end the run.
        if (conta(QStringLiteral("112"), RotuloFinal) == 0
            && !pergunta(QStringLiteral("Não gerado os Saldos Finais do exercício na competencia 112Continua a Geração?")))
            platform::silentAbort();
        m_ctx.TotalRegistros = conta(QStringLiteral("101"), RotuloInicial);
        if (m_ctx.TotalRegistros == 0)
            ParaComMensagemEcontas(QStringLiteral("Não gerado os Saldos Iniciais do exercício na competencia 101"));
        // The months of each managing unit that hold no entry row.
        QSet<QString> comLancamentos;
        // One query collects keys such as "3-104" for unit 3 in April, which the loops below test
        // month by month. COALESCE makes a row with a NULL label count as an entry, and CONTAINING
        // takes the underscore literally, unlike LIKE.
        platform::Query q = m_db.query(QStringLiteral(
            "SELECT DISTINCT UG, REG000 FROM REG100 WHERE COALESCE(BRANCO2, '') NOT CONTAINING '_Saldo'"));
        q.exec();
        while (q.next())
            comLancamentos.insert(q.text(QStringLiteral("UG")).trimmed() + QLatin1Char('-')
                                  + q.text(QStringLiteral("REG000")).trimmed());
        for (const auto &[codigo, nome] : unidades("UNICOD")) {
            for (int mes = 101; mes <= 112; ++mes) {
                const QString chave = QString::number(codigo) + QLatin1Char('-') + QString::number(mes);
                if (!comLancamentos.contains(chave))
                    GravaErroSimEcontas(m_db, m_ctx, TextoErro, QStringLiteral("eContas Mensal"), QString::number(mes),
                                        QString(), QStringLiteral("Não Gerada Competência Para UG"), chave, chave, 0);
            }
        }
        // A missing month does not stop the loops: all are recorded first, then shown together,
        // and the answer decides whether the run goes on.
        if (ExistemErrosEcontas(m_db)) {
            ExibeRelatorioErros(m_ctx);
            if (!pergunta(QStringLiteral("Continua a Geração?")))
                platform::silentAbort();
        }
    }

    // --- From 2021: the year rebuilt ---------------------------------------------------------

    void esvazia()
    {
        etapa(QStringLiteral("Excluindo Resgistro de Balanço"));
        // Without a condition, so the staged months go as well as the balance rows; the steps that
        // follow fill the tables again.
        m_db.exec(QStringLiteral("DELETE FROM REG100"));
        m_db.exec(QStringLiteral("DELETE FROM REG080"));
    }

    void construtores()
    {
        ControlesEcontas &c = m_ctx.controles;
        // Set before the routines run, since they receive this context: consolidated, with no unit
        // selected.
        c.consolidada = true;
        c.codigoUnidade.clear();
        c.nomeUnidade = QStringLiteral("Balanço Consolidado");
        m_ctx.ContadorSequencial = 0;
        ++m_ctx.ContadorUnidades;
        for (const QString &botao : ConstrutoresBalancoEcontas())
            clica(botao);
    }

    void saldosUnidades()
    {
        for (const auto &[codigo, nome] : unidades("UNINOME")) {
            m_ctx.CodigoUG = codigo;
            // For 2021 the controls name the unit as well. For later exercises just CodigoUG
            // changes from call to call, and this loop leaves the consolidated entry in the
            // controls alone.
            if (m_exercicio == 2021) {
                m_ctx.controles.codigoUnidade = QString::number(codigo);
                m_ctx.controles.nomeUnidade = nome;
            }
            clica(QStringLiteral("SalI21"));
        }
    }

    // The month's fixed corrections of the entries, before their balances.
    void correcoesFixas()
    {
        for (const QString &sql : CorrecoesAntesSaldosGera2018())
            m_db.exec(sql);
    }

    void correcoes()
    {
        m_db.exec(QStringLiteral("UPDATE REG100 SET COD_LICITACAO = '' WHERE COD_LICITACAO IS NULL"));
        // Bank, agency and account are replaced together, so the row does not keep a real bank
        // beside a zero account.
        m_db.exec(QStringLiteral("UPDATE REG100 SET BANCO = '000', AGENCIA = '0000000000', CONTA_CORRENTE = '0000000000' "
                                 "WHERE CONTA_CORRENTE = '9999999999'"));
    }

    void linhas080()
    {
        m_ctx.ContadorSequencial = 1;
        // Two passes put the rows whose event contains 490, such as 4901 and 4902, ahead of those
        // with 491, whatever their unit. The printed number comes from proximaLinha, not from
        // ContadorSequencial.
        for (const char *evento : {"490", "491"}) {
            platform::Query q = m_db.query(QStringLiteral("SELECT * FROM REG080 WHERE REG000 = :PERIODO AND "
                                                          "COD_EVENTO CONTAINING :EVENTO ORDER BY UG, SEQUENCIAL"));
            q.bind(QStringLiteral("PERIODO"), Balanco).bind(QStringLiteral("EVENTO"), QString::fromLatin1(evento)).exec();
            const QStringList nomes = RegistroEcontas::nomesDaConsulta(q);
            while (q.next()) {
                ++m_ctx.ContadorSequencial;
                acrescenta(MontaLinha080(RegistroEcontas::daConsulta(q, nomes), proximaLinha()));
            }
        }
    }

    void lancamentosBalanco()
    {
        // The closing entries are written once, after the entries.
        escreveLancamentos(QStringLiteral("SELECT * FROM REG100 WHERE REG000 = '999' AND BRANCO2 <> 'Encerramento' "
                                          "ORDER BY UG, REG090, TIPOREGISTRO, SEQUENCIAL"));
        ++m_ctx.ContadorUnidades;
        mostraUnidades();
    }

    // --- Both ----------------------------------------------------------------------------------

    void inicio()
    {
        // The inner join passes over entities whose responsible person is not found, so the CPF is
        // that of the lowest ENTCOD that has one.
        platform::Query q = m_db.query(QStringLiteral(
            "SELECT FIRST 1 P.PESCPF FROM ENTIDADE E JOIN PESSOA P ON P.PESCOD = E.ENTRESPONSAVELCOD ORDER BY E.ENTCOD"));
        q.exec();
        if (!q.next())
            ParaComMensagemEcontas(QStringLiteral("Informar o responsável pelo poder executivo"));
        m_cpfExecutivo = q.text(QStringLiteral("PESCPF"));
        m_ctx.CpfOrdenadorPadrao = m_cpfExecutivo;
        // Day and month, then the year: 2020 gives 31122020.
        m_dataBalanco = QStringLiteral("3112") + QString::number(m_exercicio);
        m_db.exec(QStringLiteral("DELETE FROM REG000"));
        m_db.exec(QStringLiteral("DELETE FROM REG999"));
        m_ctx.ContadorSequencial = 1;
        // Line numbers come from the size of this list, so lines left from an earlier run would
        // shift all of them.
        m_ctx.LinhasArquivo.clear();
    }

    void mostraUnidades()
    {
        m_ctx.controles.progressoUnidades = std::min(100, m_ctx.ContadorUnidades * 100 / 5);
        m_ctx.atualizaTela();
    }

    void cabecalho()
    {
        InsereCabecalhoEcontas(m_ctx, m_db, Balanco,
                               VersaoLayoutEcontas(m_exercicio));
        // inicio emptied REG000, so this reads back what the call above has just stored.
        platform::Query q = m_db.query(QStringLiteral("SELECT * FROM REG000 WHERE TIPO_DECLARACAO = '999'"));
        q.exec();
        while (q.next())
            acrescenta(MontaLinha000(RegistroEcontas::daConsulta(q)));
        mostraUnidades();
    }

    // A balance line: the entry number of its own count, the balance date,
    // the head of the executive's CPF unless the row keeps its own.
    QString linhaSaldo(RegistroEcontas r, int numeroLancamento, bool cpfDaLinha = false)
    {
        // r was taken by value, so these changes shape the line and leave the caller's row and the
        // table alone.
        r.define(QStringLiteral("DATA_LANCAMENTO"), m_dataBalanco);
        if (!cpfDaLinha)
            r.define(QStringLiteral("CPF_ORDENADOR"), m_cpfExecutivo);
        return ComporLinha(PerfilLinhaSaldoBalanco(), r, {proximaLinha(), numeroLancamento, m_exercicio});
    }

    void linhasSaldo(const QString &rotulo)
    {
        platform::Query q = m_db.query(QStringLiteral(
            "SELECT * FROM REG100 WHERE REG000 = '999' AND BRANCO2 = :ROTULO ORDER BY UG, SEQUENCIAL"));
        q.bind(QStringLiteral("ROTULO"), rotulo).exec();
        const QStringList nomes = RegistroEcontas::nomesDaConsulta(q);
        while (q.next())
            acrescenta(linhaSaldo(RegistroEcontas::daConsulta(q, nomes), ++m_lancamentosSaldo));
    }

    // The year's opening rows: each unit's January openings summed by account
    // and organ, on the side of the first.
    void aberturaAnual()
    {
        // evento, unidade and sequencial are those of the first row met for the account and organ;
        // valor is the sum over the units.
        struct Abertura {
            QString conta;
            QString orgao;
            QString evento;
            Currency valor;
            int unidade;
            int sequencial;
        };
        std::vector<Abertura> aberturas;
        // Holds positions rather than pointers, because those stay right when the vector grows.
        // The vector itself keeps the order in which the accounts were first met.
        QHash<QString, std::size_t> indice;
        const auto lista = unidades("UNICOD");
        platform::Query q = m_db.query(QStringLiteral(
            "SELECT COD_CONTA, ORGAO_UNIDADE_GESTORA, COD_EVENTO, VELOTESTE FROM REG100 WHERE REG000 = '101' "
            "AND BRANCO2 = :ROTULO AND UG = :UG ORDER BY SEQUENCIAL"));
        for (const auto &[codigo, nome] : lista) {
            m_ctx.controles.etapa = QStringLiteral("Saldos Iniciais UG-") + QString::number(codigo);
            // Numbering begins again at 2 for each unit. A row merged into an earlier opening
            // takes no number, so a unit that adds three new accounts uses 2, 3 and 4.
            m_ctx.ContadorSequencial = 2;
            m_ctx.RegistroAtual = 1;
            m_ctx.atualizaTela();
            q.bind(QStringLiteral("ROTULO"), RotuloInicial).bind(QStringLiteral("UG"), codigo).exec();
            while (q.next()) {
                QString conta = semBrancosFinais(q.text(QStringLiteral("COD_CONTA"))).left(11);
                // Accounts below these two prefixes are brought together under one: 11381990500
                // and 11381990700 both become 11381990000 and are summed when the organ is the
                // same.
                if (conta.startsWith(QLatin1String("1138199")))
                    conta = QStringLiteral("11381990000");
                else if (conta.startsWith(QLatin1String("2188199")))
                    conta = QStringLiteral("21881990000");
                conta = AlinhaTexto(11, QStringLiteral("0"), conta, QStringLiteral("F"));
                const QString orgao = semBrancosFinais(q.text(QStringLiteral("ORGAO_UNIDADE_GESTORA")));
                const Currency valor = q.money(QStringLiteral("VELOTESTE"));
                const QString chave = conta + QChar(0x1f) + orgao;
                ++m_ctx.RegistroAtual;
                m_ctx.controles.progressoEtapa =
                    m_ctx.TotalRegistros > 0 ? std::min(100, m_ctx.RegistroAtual * 100 / m_ctx.TotalRegistros) : 100;
                if (m_ctx.processaEventos)
                    m_ctx.processaEventos();
                const auto achada = indice.constFind(chave);
                // Only the amount changes: 100.00 from unit 1 and 50.00 from unit 2 become one
                // opening of 150.00, which stays under unit 1.
                if (achada != indice.constEnd()) {
                    aberturas[*achada].valor += valor;
                    continue;
                }
                indice.insert(chave, aberturas.size());
                // Whatever is not 4902, a blank event included, is taken as 4901.
                const QString evento = q.text(QStringLiteral("COD_EVENTO")).trimmed() == QLatin1String("4902")
                                           ? QStringLiteral("4902")
                                           : QStringLiteral("4901");
                aberturas.push_back({conta, orgao, evento, valor, codigo, m_ctx.ContadorSequencial++});
            }
        }
        InsercaoSaldoEcontas insercao(m_db);
        for (const Abertura &a : aberturas) {
            // insere is given the context, so the number set aside for this opening is put there
            // before the call.
            m_ctx.ContadorSequencial = a.sequencial;
            try {
                insercao.insere(m_ctx, {a.orgao, a.evento, a.conta, a.valor, QStringLiteral("Saldos Iniciais do Balanço"),
                                        RotuloInicial, Balanco, a.unidade, QStringLiteral(" ")});
            } catch (const DatabaseError &) {
                // The account's opening row is missing from the file.
            }
        }
        // The guard is needed because back() on an empty vector is undefined. With openings, the
        // counter goes on one past the number of the last.
        if (!aberturas.empty())
            m_ctx.ContadorSequencial = aberturas.back().sequencial + 1;
        linhasSaldo(RotuloInicial);
    }

    void fechamentoAnual()
    {
        // SaldoF must have run before the select: the lines come from the 999 rows that carry the
        // closing label.
        clica(QStringLiteral("SaldoF"));
        linhasSaldo(RotuloFinal);
    }

    void lancamentosMeses()
    {
        escreveLancamentos(QStringLiteral("SELECT * FROM REG100 WHERE BRANCO2 <> '1_Saldo Inicial' "
                                          "AND BRANCO2 <> '2_Saldo Final' ORDER BY UG, REG000, SEQUENCIAL"));
    }

    // Record-090 and entry lines, each with its line number as entry number.
    void escreveLancamentos(const QString &sql)
    {
        platform::Query q = m_db.query(sql);
        q.exec();
        const QStringList nomes = RegistroEcontas::nomesDaConsulta(q);
        while (q.next()) {
            const RegistroEcontas r = RegistroEcontas::daConsulta(q, nomes);
            // Taken once, before the line is added, so that the line number and the entry number
            // agree.
            const int numero = proximaLinha();
            // From 2021 the counter in the context follows the line number as well; earlier
            // exercises leave it as it was.
            if (m_exercicio >= 2021)
                m_ctx.ContadorSequencial = numero;
            if (r.texto(QStringLiteral("TIPOREGISTRO")).trimmed() == QLatin1String("090"))
                acrescenta(ComporLinha(PerfilLinha090Balanco(), r, {numero, numero, m_exercicio}));
            else
                acrescenta(ComporLinha(PerfilLinhaLancamentoBalanco(), r, {numero, numero, m_exercicio}));
        }
    }

    void limpeza()
    {
        // In SQL a NULL label compared by <> is neither true nor false, and the row would drop out
        // of lancamentosBalanco; a blank label passes the test.
        m_db.exec(QStringLiteral("UPDATE REG100 SET BRANCO2 = ' ' WHERE BRANCO2 IS NULL"));
        m_db.exec(QStringLiteral("DELETE FROM REG100 WHERE VELOTESTE = 0"));
        // Counted after the delete, so a balance whose rows all had zero amounts stops here too.
        if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '999'")).toInt() == 0)
            ParaComMensagemEcontas(QStringLiteral("Não gerado econtas neste banco."));
    }

    void encerramento()
    {
        platform::Query q = m_db.query(QStringLiteral(
            "SELECT * FROM REG100 WHERE REG000 = '999' AND BRANCO2 = 'Encerramento' AND VELOTESTE > 0 ORDER BY UG, SEQUENCIAL"));
        q.exec();
        const QStringList nomes = RegistroEcontas::nomesDaConsulta(q);
        // The line number doubles as entry number here, outside the count of the balance lines,
        // and true keeps the CPF stored in the row.
        while (q.next())
            acrescenta(linhaSaldo(RegistroEcontas::daConsulta(q, nomes), proximaLinha(), true));
    }

    void trailer()
    {
        etapa(QStringLiteral("Registro Tipo 999:"));
        // The range expression is evaluated once, so proximaLinha gives the number after the last
        // entry even though the loop adds lines.
        for (const QString &linha : TrailerEcontas(m_db, Balanco, proximaLinha()))
            acrescenta(linha);
    }

    void grava()
    {
        VerificaCancelamentoEcontas(m_ctx);
        GravaArquivoEcontas(m_ctx, ArquivoBalancoEcontas(m_ctx));
    }

    ContextoEcontas &m_ctx;
    Database &m_db;
    const int m_exercicio;
    QString m_cpfExecutivo;
    QString m_dataBalanco;
    // Runs on across both kinds of balance: after 40 opening lines the first closing line is entry
    // 41.
    int m_lancamentosSaldo = 0;
};

}

void BalancoEcontas(ContextoEcontas &ctx, Database &db)
{
    // The object is created inside the callback, so the balance count starts at zero on each run.
    EmTransacaoEcontas(ctx, db, [&] { Balanco2020(ctx, db).executa(); });
}

void RegistraBalancoEcontas()
{
    // The name serves the later exercises too; executa picks the steps by the exercise in the
    // controls.
    RegistraRotinaEcontas(QStringLiteral("Bal2020"), BalancoEcontas);
}
