/*
 * Stages and sends two monthly records of extra-budget receipts: the receipts themselves
 * (SIM_TX403) and their annulments (SIM_AX404). Each writer is a description made of a source
 * query, the list of columns and a set of hooks, which ExecutaRegistroSim runs. For receipts, one
 * shared set of staged numbers is read at the start, asked before each row and extended after each
 * write, while the verify hook fills in the creditor, bank account and credit document that the
 * columns first leave blank. The 2009 layout starts from the same receipt description and replaces
 * its source, hooks and refusal messages. Annulments need no verify hook, as their columns come
 * straight from the source row.
 */
#include "ReceitaExtraSim.h"

#include "sim/blocks/receita/RegrasReceitaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"

#include <memory>

namespace {

const QString Erro = OcorrenciaErro;

// The rules run per row name their columns with QStringLiteral instead: a
// name of fixed storage is found again without comparing its characters.
QString c(const char *nome) { return QString::fromLatin1(nome); }

// Declares a column whose value is not known when the source row is read. It starts as an empty
// string and the verify hook fills it with r.define; a column the hook leaves alone stays blank.
ElementoSim calculado(const QString &coluna, FormaLinhaSim forma = FormaLinhaSim::Texto)
{
    ElementoSim e = elemento::texto(coluna, [](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant(QString()); });
    e.forma = forma;
    return e;
}

// The per-governo window's governo; none in the older window.
ElementoSim governoDaJanela()
{
    ElementoSim e = elemento::numero(c("GOVERNO"), [](ExecucaoRegistroSim &e, const RegistroSim &) {
        return e.contexto().PorGoverno ? QVariant(e.contexto().GovernoAtual) : QVariant();
    });
    // Fora keeps the column out of the sent line: the governo is only stored with the staged row,
    // null in the older window.
    e.forma = FormaLinhaSim::Fora;
    return e;
}

// The older window leaves out the units sent apart (UNDSIMINDIVIDUAL 2); a
// unit missing from the registry is sent.
bool unidadeDaJanela(ExecucaoRegistroSim &e, const RegistroSim &r)
{
    // In the per-governo window the source query of the receipts already joins only the units of
    // the current governo, so no unit is looked up here.
    if (e.contexto().PorGoverno)
        return true;
    const QVariantList &u = e.procura(
        QStringLiteral("SELECT UNDSIMINDIVIDUAL FROM UNIDADEORCAMENTARIA WHERE UNDCODORGAO = :ORGAO AND UNDCODIGO = :UNIDADE"),
        {{c("ORGAO"), r.valorCampo(c("MOEORGAO"))}, {c("UNIDADE"), r.valorCampo(c("MOEUNIDADE"))}});
    // Only an explicit 2 leaves the unit out. No row, a null or another number, such as 0 or 1,
    // sends it.
    return u.isEmpty() || u[0].isNull() || u[0].toInt() != 2;
}

// An empty row reads as a null string at any index, so a person or bank movement that was not
// found gives blank fields without a test in the caller. For a row that is not empty, i must be
// within its columns.
QString texto(const QVariantList &linha, int i)
{
    return linha.isEmpty() || linha[i].isNull() ? QString() : linha[i].toString();
}

// --- 403 ----------------------------------------------------------------------

// The first bank movement of each extra-budget movement, read once per writer.
const QString movimentosExtra = QStringLiteral(
    "SELECT MBACODRECDESEXT, MBAVALOR, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, MBACONTADEBITO, MBACONTACREDITO "
    "FROM MOV_BANCO WHERE MBACODRECDESEXT IS NOT NULL ORDER BY MBACODRECDESEXT, MBACOD");

// The first bank movement of each payment (or remains-to-pay payment) of the
// month's receipts, read once per writer: the receipt's link the key, a link
// without a movement once with nulls (MBACOD null).
QString movimentosDoMes(const char *vinculo, const char *coluna)
{
    // %1 is the receipt's link column and %2 the column of MOV_BANCO that answers it. Both become
    // part of the SQL text, so they must be column names fixed in the code. Ordering by link and
    // then MBACOD puts the lowest MBACOD first for each link. MBACOD stays the last column because
    // movimento tests it to tell a link without a movement.
    return QStringLiteral("SELECT M.%1, B.MBAVALOR, B.MBANUMDOCUMENTO, B.MBADIGITO, B.MBATIPDOCUMENTO, "
                          "B.MBACONTADEBITO, B.MBACONTACREDITO, B.MBACOD FROM MOVIMENTO_EXTRA M "
                          "LEFT JOIN MOV_BANCO B ON B.%2 = M.%1 WHERE EXTRACT(MONTH FROM M.MOEDATA) = :MES "
                          "AND M.MOETALAORECEITA IS NOT NULL AND M.%1 IS NOT NULL ORDER BY M.%1, B.MBACOD")
        .arg(c(vinculo), c(coluna));
}

const QString movimentosPagamento = movimentosDoMes("MOEPAGAMENTO", "MBAPAGAMENTO");
const QString movimentosRestos = movimentosDoMes("MOERPPAGAMENTO", "MBARPPAGAMENTO");

// The month goes as a number, since EXTRACT(MONTH ...) gives one: a month "07" is bound as 7. The
// request made ahead and the later lookup both take their parameters from here, so they name the
// same query with the same values.
platform::Params parametrosDoMes(const SimContexto &ctx)
{
    return {{c("MES"), ctx.mesCompetencia().toInt()}};
}

// The first bank movement of a link: value, document, digit, type, debit and credit accounts.
// Those of the extra-budget movements are read once per writer, by movement and key; those of
// the month's receipts' payments by payment; any other link alone.
const QVariantList &movimento(ExecucaoRegistroSim &e, const QString &coluna, const QVariant &valor)
{
    // Callers read the result by position: 0 value, 1 document, 2 digit, 3 type, 4 debit account,
    // 5 credit account. The queries read ahead and the single one below must keep that order. The
    // result may be empty, so callers test isEmpty before indexing it directly.
    if (coluna == QLatin1String("MBACODRECDESEXT"))
        return e.procuraPorChave(movimentosExtra, {}, valor);
    const QString *doMes = coluna == QLatin1String("MBAPAGAMENTO") ? &movimentosPagamento
                         : coluna == QLatin1String("MBARPPAGAMENTO") ? &movimentosRestos
                                                                    : nullptr;
    if (doMes) {
        // Three outcomes are told apart here. A row with an MBACOD is the movement. A row whose
        // MBACOD is null is a link known to have no movement, so an empty list is returned without
        // asking the database again. No row at all means that the link is not among the month's
        // receipts, and the single query below answers it.
        const QVariantList &m = e.procuraPorChave(*doMes, parametrosDoMes(e.contexto()), valor);
        if (!m.isEmpty()) {
            // Static because the function returns a reference, which must outlive the call.
            static const QVariantList nenhum;
            return m.last().isNull() ? nenhum : m;
        }
    }
    // coluna is joined into the SQL text and only the value is bound, so callers must pass one of
    // the fixed MOV_BANCO column names and never data. FIRST 1 with the order by MBACOD picks the
    // same movement as the queries read ahead.
    return e.procura(QStringLiteral("SELECT FIRST 1 MBAVALOR, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, "
                                    "MBACONTADEBITO, MBACONTACREDITO FROM MOV_BANCO WHERE ")
                         + coluna + QStringLiteral(" = :VALOR ORDER BY MBACOD"),
                     {{QStringLiteral("VALOR"), valor}});
}

// The month's movements asked for when the writer starts.
void antecipaMovimentos(ExecucaoRegistroSim &e)
{
    e.antecipaProcuraPorChave(movimentosExtra, {});
    for (const QString *doMes : {&movimentosPagamento, &movimentosRestos})
        e.antecipaProcuraPorChave(*doMes, parametrosDoMes(e.contexto()));
}

void defineConta(RegistroSim &r, const ContaBancariaSim &conta)
{
    r.define(QStringLiteral("TX_NUM_BANCO"), conta.banco);
    r.define(QStringLiteral("TX_NUM_AGENCIA"), conta.agencia);
    r.define(QStringLiteral("TX_NUM_CONTA"), conta.conta);
}

// The receipt numbers staged in any competence that the month's extra-budget
// receipts hold, read once per writer, and those the writer stages since.
std::shared_ptr<NumerosEnviadosSim> taloesExtraEnviados()
{
    // The inner select limits the read to numbers that the month's receipts can repeat, while
    // SIM_TX403 is not filtered by competence, so a number staged in an earlier month is found
    // too. The result is a shared pointer because several hooks of one description must work on
    // the same set.
    return std::make_shared<NumerosEnviadosSim>(
        QStringLiteral("SELECT DISTINCT T.TX_NUMERO_TALAO FROM (SELECT DISTINCT MOETALAORECEITA FROM MOVIMENTO_EXTRA "
                       "WHERE EXTRACT(MONTH FROM MOEDATA) = :MES AND MOETALAORECEITA IS NOT NULL) M "
                       "JOIN SIM_TX403 T ON T.TX_NUMERO_TALAO = M.MOETALAORECEITA"),
        c("SIM_TX403"), c("TX_NUMERO_TALAO"));
}

// The writer's own receipt numbers join the ones read.
void lembraTaloes(DescricaoRegistroSim &d, const std::shared_ptr<NumerosEnviadosSim> &enviados)
{
    // Covers repeats inside one run. If two receipts of the month carry number 500 and none was
    // staged before, the read at the start finds nothing; writing the first adds 500, and the
    // second is then recognised.
    d.gravado = [enviados](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &colunas) {
        enviados->gravado(TextoColunaSim(colunas, c("TX_NUMERO_TALAO")));
    };
}

// Creditor, bank data, value check and the unit of the older window. Only a
// receipt number already staged can repeat a key: the key itself is looked
// up for those alone.
bool calculaTX(ExecucaoRegistroSim &e, RegistroSim &r, const NumerosEnviadosSim &enviados)
{
    const SimContexto &ctx = e.contexto();
    const QString talao = r.campo(QStringLiteral("MOETALAORECEITA"));
    // The number alone is not the key. If 500 is staged for organ 01, unit 02 and comes again for
    // organ 01, unit 03, the set knows the number but the lookup finds no such key, and the
    // receipt goes on. Only the same number, organ and unit are told as an error and passed over.
    if (enviados.enviado(e, r.valorCampo(QStringLiteral("MOETALAORECEITA")))
        && e.existe(QStringLiteral("SIM_TX403"),
                    {{QStringLiteral("TX_NUMERO_TALAO"), talao},
                     {QStringLiteral("TX_CODIGO_ORGAO"), r.valorCampo(QStringLiteral("MOEORGAO"))},
                     {QStringLiteral("TX_CODIGO_UNIDADE"), r.valorCampo(QStringLiteral("MOEUNIDADE"))}})) {
        e.achado({Erro, QStringLiteral("403-Receita Extra"), QStringLiteral("Receita Extra"), QString(),
                  QStringLiteral("Talão de receita Extra duplicado"), talao, talao, std::nullopt});
        return false;
    }

    // Columns are read by position in the next call: type, CPF, CNPJ, name. Without a person the
    // first argument is false and the four texts are blank, and the choice of creditor is left to
    // CredorReceitaExtraSimDe.
    const QVariantList &p = e.procura(
        QStringLiteral("SELECT PESTIPO, PESCPF, PESCNPJ, PESNOME FROM PESSOA WHERE PESCOD = :PESSOA"),
        {{QStringLiteral("PESSOA"), r.valorCampo(QStringLiteral("MOEPESSOA"))}});
    const ContribuinteReceitaSim credor = CredorReceitaExtraSimDe(!p.isEmpty(), texto(p, 0), texto(p, 1), texto(p, 2),
                                                                  texto(p, 3), ctx.CnpjEntidadeSim);
    r.define(QStringLiteral("TX_TIPO_DOC_CREDOR"), credor.tipo);
    r.define(QStringLiteral("TX_DOC_CREDOR"), credor.documento);
    r.define(QStringLiteral("TX_NOME_CREDOR"), credor.nome);

    // A link counts only from 1 upwards; null and 0 both read as no link.
    const auto vinculo = [&](const QString &campo) { return r.valorCampo(campo).toLongLong() >= 1; };
    // Defaults for a receipt tied to a payment: its own number as the document and type "2". The
    // branches below change them only where the case calls for it.
    QString documento = talao;
    QString tipo = QStringLiteral("2");
    // The order is the priority: remains-to-pay payment, then payment, then extra-budget movement.
    // The loop stops at the first link that is set, so a receipt with both MOERPPAGAMENTO and
    // MOEPAGAMENTO takes its account from the first. Index 0 also has a rule of its own inside the
    // loop, so moving the entries changes the document sent.
    static const QString casos[][2] = {{QStringLiteral("MOERPPAGAMENTO"), QStringLiteral("MBARPPAGAMENTO")},
                                       {QStringLiteral("MOEPAGAMENTO"), QStringLiteral("MBAPAGAMENTO")},
                                       {QStringLiteral("MOEMOVIMENTOEXTRA"), QStringLiteral("MBACODRECDESEXT")}};
    if (vinculo(casos[0][0]) || vinculo(casos[1][0]) || vinculo(casos[2][0])) {
        for (int i = 0; i < 3; ++i) {
            const auto &caso = casos[i];
            if (!vinculo(caso[0]))
                continue;
            const QVariantList &m = movimento(e, caso[1], r.valorCampo(caso[0]));
            // A remains-to-pay payment sends the receipt number's digits.
            if (i == 0) {
                // A number such as "2017/45" is sent as "201745", but "A-12" leaves only "12",
                // under three characters, and is sent whole as "A-12".
                documento = SoNumeros(talao);
                if (documento.size() < 3)
                    documento = talao;
            }
            // A linked receipt takes the credit account of the movement (column 5), while a
            // receipt with its own movement takes the debit account (column 4) further down.
            // Without a movement a null account is passed on.
            defineConta(r, ContaDaReceitaSim(e, m.isEmpty() ? QVariant() : m[5], false));
            break;
        }
    } else if (vinculo(QStringLiteral("MOELIQUIDACAO")) || vinculo(QStringLiteral("MOERPLIQUIDACAO"))) {
        // A receipt tied only to a liquidation has no bank movement to read: it gets bank "9999",
        // no agency or account, and type "9", and keeps its own number as the document.
        tipo = QStringLiteral("9");
        defineConta(r, {QStringLiteral("9999"), QString(), QString()});
    } else {
        // With no link at all, the bank movement is the one recorded for the receipt itself, found
        // by MOECOD.
        const QVariantList &m = movimento(e, QStringLiteral("MBACODRECDESEXT"), r.valorCampo(QStringLiteral("MOECOD")));
        // The digits of the document are followed by the check digit: "00-1234" and "5" give
        // "0012345". A result under three characters, or one that DocumentoCreditoValidoSim turns
        // down, is replaced by the receipt number.
        documento = SoNumeros(texto(m, 1)) + texto(m, 2);
        if (documento.size() < 3 || !DocumentoCreditoValidoSim(documento))
            documento = talao;
        // Here the type comes from the movement in place of the default "2", and is blank when
        // there is no movement.
        tipo = texto(m, 3);
        defineConta(r, ContaDaReceitaSim(e, m.isEmpty() ? QVariant() : m[4], false));
        // No movement counts as zero, so a receipt of 120,00 without one is told as differing from
        // 0,00. The finding does not stop the row, which is still staged. TX_VALOR can be read
        // here because its column has already been filled from MOEVALOR.
        const Currency lancado = m.isEmpty() ? Currency() : Currency::fromVariant(m[0]);
        const Currency valor = r.money(QStringLiteral("TX_VALOR"));
        if (ctx.Competencia != QLatin1String("072017") && lancado != valor)
            e.achado({Erro, QStringLiteral("403-Receita Extra"), QStringLiteral("Receita Extra"), QString(),
                      QStringLiteral("Lançamento financeiro (") + lancado.formatBr()
                          + QStringLiteral(") difere do valor do talão (") + valor.formatBr() + u')',
                      valor.formatBr(), talao, std::nullopt});
    }
    // This must come after every branch has defined the account and the type, since it looks at
    // both. Bank "0000" with type "2" becomes bank "9999", blank agency and account, and type "9".
    // The document chosen above is kept.
    const QString banco = r.text(QStringLiteral("TX_NUM_BANCO"));
    if (banco == QLatin1String("0999") || banco == QLatin1String("0000") || tipo == QLatin1String("9")) {
        defineConta(r, {QStringLiteral("9999"), QString(), QString()});
        tipo = QStringLiteral("9");
    }
    r.define(QStringLiteral("TX_NUM_DOC_CREDITO"), documento);
    r.define(QStringLiteral("TX_TIPO_DOC_CREDITO"), tipo);
    // The unit is tested last, so a difference of value is told even for a receipt that the older
    // window then leaves out.
    return unidadeDaJanela(e, r);
}

std::optional<AchadoSim> recusaTX(ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &colunas,
                                  const QString &mensagem, int)
{
    const QString conta = origem.text(c("CEOCOD"));
    // The foreign key named in the database's message decides which finding is given: _2 is the
    // extra-budget account, _1 the budget unit. Renaming these constraints would send both cases
    // to the general finding at the end, which carries the raw message.
    if (mensagem.contains(QLatin1String("FK_SIM_TX403_2")))
        return AchadoSim{Erro, c("403-Receita Extra"), c("Receita Extra"), QString(),
                         QStringLiteral("Codificação não localizada na tabela de Receitas Extra"), conta, conta,
                         std::nullopt};
    if (mensagem.contains(QLatin1String("FK_SIM_TX403_1")))
        return AchadoSim{Erro, c("403-Receita Extra"), QStringLiteral("Unidade Orçamentária"), QString(),
                         QStringLiteral("Unidade Orçamentária não localizada na tabela de Receitas Extra"), conta,
                         conta, std::nullopt};
    // Any other refusal is told with the database's own text, and with the receipt number as its
    // last key in place of the account.
    return AchadoSim{Erro, c("403-Receita Extra"), c("Receita Extra"), QString(), mensagem, conta,
                     TextoColunaSim(colunas, c("TX_NUMERO_TALAO")), std::nullopt};
}

// The month's extra-budget receipts (the governo's units in the per-governo
// window); comPagador joins each one's payer (PESCOD null without one).
ConsultaSim origemTX403(const SimContexto &ctx, bool comPagador)
{
    // The query is built in pieces, so each piece must end or begin with the space that parts it
    // from the next. The inner join on CONTAS_EXTRAORC means that a receipt without a matching
    // account is not read.
    QString sql = QStringLiteral("SELECT M.*, C.CEOCOD");
    if (comPagador)
        sql += QStringLiteral(", P.PESCOD, P.PESTIPO, P.PESCPF, P.PESCNPJ, P.PESNOME");
    sql += QStringLiteral(" FROM MOVIMENTO_EXTRA M JOIN CONTAS_EXTRAORC C ON C.CEOCODIGOSEQ = M.MOECONTAEXTRA ");
    // The payer comes by a left join, so a receipt without one is still read, with PESCOD null;
    // calculaTX2009 relies on that null.
    if (comPagador)
        sql += QStringLiteral("LEFT JOIN PESSOA P ON P.PESCOD = M.MOEPESSOA ");
    platform::Params p{{c("MES"), ctx.mesCompetencia().toInt()}};
    if (ctx.PorGoverno) {
        sql += QStringLiteral("JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = M.MOEORGAO AND "
                              "U.UNDCODIGO = M.MOEUNIDADE AND U.UNDSIMINDIVIDUAL = :GOV ");
        // GOV is added after MES although it stands earlier in the SQL; the parameters are matched
        // by name.
        p.emplace_back(c("GOV"), ctx.GovernoAtual);
    }
    return ConsultaSim{sql + QStringLiteral("WHERE EXTRACT(MONTH FROM M.MOEDATA) = :MES AND "
                                            "M.MOETALAORECEITA IS NOT NULL ORDER BY M.MOECOD"),
                       p};
}

DescricaoRegistroSim descricaoTX403()
{
    DescricaoRegistroSim d;
    d.arquivo = {c("403"), c("TX"), c("DCR"), QStringLiteral("TALÕES DE RECEITA EXTRA-ORÇAMENTÁRIA"), c("X"), c("30")};
    d.titulo = QStringLiteral("Talões de Receita Extra-Orçamentária");
    d.passo = c("17/57");
    d.tabela = c("SIM_TX403");
    d.colunaCompetencia = c("TX_COMPETENCIA");
    d.leituraPorGoverno = true;
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    d.destino = DestinoArquivoSim::Saida;
    d.origem = [](const SimContexto &ctx) { return origemTX403(ctx, false); };
    // The hooks below capture this one pointer. A copy of the description shares the same set, so
    // its start hook, which runs le, has to come before the first row is verified.
    auto enviados = taloesExtraEnviados();
    d.aoIniciar = [enviados](ExecucaoRegistroSim &e) {
        antecipaMovimentos(e);
        enviados->le(e);
    };
    lembraTaloes(d, enviados);
    d.elementos = elemento::cabecalho(c("TX"), c("403"));
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(c("TX_EXERCICIO")), elemento::texto(c("TX_CODIGO_ORGAO"), c("MOEORGAO")),
         elemento::texto(c("TX_CODIGO_UNIDADE"), c("MOEUNIDADE")), elemento::numero(c("TX_CODIGO_CONTA"), c("CEOCOD")),
         elemento::texto(c("TX_NUMERO_TALAO"), c("MOETALAORECEITA")), elemento::data(c("TX_DATA_TALAO"), c("MOEDATA")),
         elemento::anoMes(c("TX_DATA_REFERENCIA")), elemento::valor(c("TX_VALOR"), c("MOEVALOR")),
         elemento::texto(c("TX_HISTORICO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(HistoricoReceitaSim(r.campo(c("MOEHISTORICO"))));
                         }),
         calculado(c("TX_TIPO_DOC_CREDOR")), calculado(c("TX_DOC_CREDOR")), calculado(c("TX_NOME_CREDOR")),
         calculado(c("TX_NUM_BANCO")), calculado(c("TX_NUM_AGENCIA")), calculado(c("TX_NUM_CONTA")),
         calculado(c("TX_NUM_DOC_CREDITO"), FormaLinhaSim::Fora),
         elemento::linha(FormaLinhaSim::Texto,
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             return QVariant(r.text(c("TX_NUM_DOC_CREDITO")).trimmed());
                         }),
         elemento::data(c("TX_DATA_CREDITO"), c("MOEDATA")), calculado(c("TX_TIPO_DOC_CREDITO"), FormaLinhaSim::Bruto),
         elemento::competencia(c("TX_COMPETENCIA")), governoDaJanela()});
    // Fills the columns declared with calculado. Returning false leaves the row out.
    d.verifica = [enviados](ExecucaoRegistroSim &e, RegistroSim &r) { return calculaTX(e, r, *enviados); };
    d.recusaDetalhada = recusaTX;
    d.colunasSomatorio = {c("TX_VALOR")};
    return d;
}

// The 2009 layout: a receipt number staged in any competence is told and
// passed over; the creditor by its document alone; the credit by a payment of
// remains to pay, a payment or the movement's own bank rows, with no value
// check; every unit sent.
bool calculaTX2009(ExecucaoRegistroSim &e, RegistroSim &r, const NumerosEnviadosSim &enviados)
{
    const SimContexto &ctx = e.contexto();
    const QString talao = r.campo(c("MOETALAORECEITA"));
    // The number alone decides here, whatever the organ and unit: 500 staged for one unit stops
    // 500 of another. It is told as a warning, not as an error.
    if (enviados.enviado(e, talao)) {
        e.achado({OcorrenciaAviso, c("Receita Extra"), c("Receita Extra"), QString(),
                  QStringLiteral("Registro já Existe no Banco"), talao, talao, std::nullopt});
        return false;
    }
    // The payer joined in the source.
    const ContribuinteReceitaSim credor =
        CredorReceitaExtraSimDe(!r.valorCampo(c("PESCOD")).isNull(), r.campo(c("PESTIPO")), r.campo(c("PESCPF")),
                                r.campo(c("PESCNPJ")), r.campo(c("PESNOME")), ctx.CnpjEntidadeSim);
    r.define(c("TX_TIPO_DOC_CREDOR"), credor.tipo);
    r.define(c("TX_DOC_CREDOR"), credor.documento);
    r.define(c("TX_NOME_CREDOR"), credor.nome);

    const auto vinculo = [&](const char *campo) { return r.valorCampo(c(campo)).toLongLong() >= 1; };
    QString documento = talao;
    QString tipo = c("2");
    // Only two links are tried. A receipt tied to an extra-budget movement or to a liquidation
    // falls to the last branch and is sent with its own bank movement.
    if (vinculo("MOERPPAGAMENTO")) {
        const QVariantList &m = movimento(e, c("MBARPPAGAMENTO"), r.valorCampo(c("MOERPPAGAMENTO")));
        documento = SoNumeros(talao);
        if (documento.size() < 3)
            documento = talao;
        defineConta(r, ContaDaReceitaSim(e, m.isEmpty() ? QVariant() : m[5], false));
    } else if (vinculo("MOEPAGAMENTO")) {
        const QVariantList &m = movimento(e, c("MBAPAGAMENTO"), r.valorCampo(c("MOEPAGAMENTO")));
        defineConta(r, ContaDaReceitaSim(e, m.isEmpty() ? QVariant() : m[5], false));
    } else {
        const QVariantList &m = movimento(e, c("MBACODRECDESEXT"), r.valorCampo(c("MOECOD")));
        documento = SoNumeros(texto(m, 1)) + texto(m, 2);
        if (documento.size() < 3 || !DocumentoCreditoValidoSim(documento))
            documento = talao;
        tipo = texto(m, 3);
        defineConta(r, ContaDaReceitaSim(e, m.isEmpty() ? QVariant() : m[4], false));
    }
    // As in calculaTX, this follows the branches because it depends on the bank and type they set.
    const QString banco = r.text(c("TX_NUM_BANCO"));
    if (banco == QLatin1String("0999") || banco == QLatin1String("0000") || tipo == QLatin1String("9")) {
        defineConta(r, {c("9999"), QString(), QString()});
        tipo = c("9");
    }
    r.define(c("TX_NUM_DOC_CREDITO"), documento);
    r.define(c("TX_TIPO_DOC_CREDITO"), tipo);
    return true;
}

std::optional<AchadoSim> recusaTX2009(ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &,
                                      const QString &mensagem, int)
{
    // Goes by the class of the refusal, not by the constraint's name, so any foreign key failure
    // is told as an account that was not found. Other refusals keep the database's message.
    const QString conta = origem.text(c("CEOCOD"));
    return AchadoSim{Erro, c("Receita Extra"), c("Receita Extra"), QString(),
                     ClassificaRecusaSim(mensagem) == RecusaSim::ChaveEstrangeira
                         ? QStringLiteral("Codificação não localizada na tabela de Receitas Extra")
                         : mensagem,
                     conta, conta, std::nullopt};
}

// --- 404 ----------------------------------------------------------------------

std::optional<AchadoSim> recusaAX(ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &colunas,
                                  const QString &mensagem, int)
{
    const QString conta = origem.text(c("CEOCOD"));
    const QString movimento = origem.text(c("MEAMOVIMENTOEXTRA"));
    const QString talao = TextoColunaSim(colunas, c("AX_NUMERO_TALAO_ANULADO"));
    const QString tabela = c("404-A Receita Extra");
    // _2 stands for the account and _1 for the annulled receipt. Both are told with the
    // annulment's movement as the last key, and other refusals with the receipt number.
    if (mensagem.contains(QLatin1String("FK_SIM_AX404_2")))
        return AchadoSim{Erro, tabela, c("Receita Extra"), QString(),
                         QStringLiteral("Codificação não localizada na tabela de Receitas Extra"), conta, movimento,
                         std::nullopt};
    if (mensagem.contains(QLatin1String("FK_SIM_AX404_1")))
        return AchadoSim{Erro, tabela, c("Receita Extra"), QString(),
                         QStringLiteral("Talão Auulado não localizada na tabela de Receitas Extra"), talao, movimento,
                         std::nullopt};
    return AchadoSim{Erro, tabela, c("Receita Extra"), QString(), mensagem, conta, talao, std::nullopt};
}

DescricaoRegistroSim descricaoAX404()
{
    DescricaoRegistroSim d;
    d.arquivo = {c("404"), c("AX"), c("DCR"), QStringLiteral("Anulação TALÕES DE RECEITA EXTRA-ORÇAMENTÁRIA"), c("B"),
                 c("23")};
    d.titulo = QStringLiteral("Talões de Receita Orçamentária");
    d.passo = c("18/57");
    d.tabela = c("SIM_AX404");
    d.colunaCompetencia = c("AX_COMPETENCIA");
    d.leituraPorGoverno = true;
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    d.destino = DestinoArquivoSim::Saida;
    // The unit rule is given as a filter on the description, since this writer has no verify hook
    // in which to test it.
    d.filtroUnidade = FiltroUnidadeSim{c("MOEORGAO"), c("MOEUNIDADE"), true};
    // The month is that of the annulment, not of the receipt: a receipt of March annulled in May
    // is read in May, and AX_DATA_TALAO_ANULADO still carries the date in March. An annulment
    // whose receipt has no number is not read.
    d.origem = [](const SimContexto &ctx) {
        return ConsultaSim{QStringLiteral("SELECT A.*, M.*, C.CEOCOD FROM MOVIMENTO_EXTRA_ANULACAO A "
                                          "JOIN MOVIMENTO_EXTRA M ON M.MOECOD = A.MEAMOVIMENTOEXTRA "
                                          "JOIN CONTAS_EXTRAORC C ON C.CEOCODIGOSEQ = M.MOECONTAEXTRA "
                                          "WHERE EXTRACT(MONTH FROM A.MEADATA) = :MES AND "
                                          "M.MOETALAORECEITA IS NOT NULL ORDER BY A.MEACOD"),
                           {{c("MES"), ctx.mesCompetencia().toInt()}}};
    };
    d.elementos = elemento::cabecalho(c("AX"), c("404"));
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(c("AX_EXERCICIO")), elemento::texto(c("AX_CODIGO_ORGAO"), c("MOEORGAO")),
         elemento::texto(c("AX_CODIGO_UNIDADE"), c("MOEUNIDADE")), elemento::numero(c("AX_CODIGO_CONTA"), c("CEOCOD")),
         elemento::texto(c("AX_NUMERO_TALAO_ANULADO"), c("MOETALAORECEITA")),
         elemento::data(c("AX_DATA_TALAO_ANULADO"), c("MOEDATA")), elemento::data(c("AX_DATA_ANULACAO"), c("MEADATA")),
         elemento::anoMes(c("AX_DATA_REFERENCIA")), elemento::fixo(c("AX_MODALIDADE"), c("T")),
         elemento::valor(c("AX_VALOR_ANULADO"), c("MOEVALOR")),
         elemento::texto(c("AX_HISTORICO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) {
                             // Characters are removed before the cut, so the 255 are counted on
                             // the text that is sent: 300 characters of which 20 are removed leave
                             // 280, cut to 255.
                             return QVariant(RemoveCaracteresInvalidos(r.campo(c("MEAJUSTIFICATIVA"))).left(255));
                         }),
         elemento::competencia(c("AX_COMPETENCIA")), elemento::envio(), governoDaJanela()});
    d.recusaDetalhada = recusaAX;
    return d;
}

} // namespace

DescricaoRegistroSim HistoricoReceitaExtraTX403()
{
    return ReescritaSim(RegistroReceitaExtraTX403());
}

DescricaoRegistroSim HistoricoAnulacoesReceitaExtraAX404()
{
    return ReescritaSim(RegistroAnulacoesReceitaExtraAX404());
}

DescricaoRegistroSim DescricaoReceitaExtra2009TX403()
{
    DescricaoRegistroSim d = descricaoTX403();
    d.arquivo.bloco = c("B");
    d.arquivo.ordem = c("23");
    // Each receipt with its payer.
    d.origem = [](const SimContexto &ctx) { return origemTX403(ctx, true); };
    // The receipt numbers staged in any competence, read once per writer.
    auto enviados = taloesExtraEnviados();
    // All three hooks must be set again with the new set. A hook left from descricaoTX403 would
    // keep using the other one, and numbers written in the run would not reach the check. The bank
    // movements are not asked for ahead here; movimento looks them up when a row needs them.
    d.aoIniciar = [enviados](ExecucaoRegistroSim &e) { enviados->le(e); };
    d.verifica = [enviados](ExecucaoRegistroSim &e, RegistroSim &r) { return calculaTX2009(e, r, *enviados); };
    lembraTaloes(d, enviados);
    d.recusaDetalhada = recusaTX2009;
    return d;
}

const DescricaoRegistroSim &RegistroReceitaExtraTX403()
{
    // Built once, on first use, and then shared by every caller, together with the set of numbers
    // that its hooks hold. The 2009 description is built anew on each call and has its own set.
    static const DescricaoRegistroSim d = descricaoTX403();
    return d;
}

const DescricaoRegistroSim &RegistroAnulacoesReceitaExtraAX404()
{
    static const DescricaoRegistroSim d = descricaoAX404();
    return d;
}

namespace {
// What the TX403 writer runs.
DescricaoRegistroSim DescricaoTX403Sim(const SimContexto &)
{
    return RegistroReceitaExtraTX403();
}
}

void TX403Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoTX403Sim(ctx), ctx, db);
}
void AX404Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(RegistroAnulacoesReceitaExtraAX404(), ctx, db);
}

void RegistraEscritoresReceitaExtra(RegistroEscritoresSim &registro)
{
    // TX403 is registered by the function that gives its description, AX404 by the function that
    // runs it. TX403Click uses that same description function, so both ways of running TX403
    // follow the same rules.
    registro.registraDescrito(QStringLiteral("TX403"), DescricaoTX403Sim);
    registro.registra(QStringLiteral("AX404"), AX404Click);
}
