// The bank-transfer builder: transfers between bank accounts of the run's
// managing unit, or of every unit when consolidated, and the transfers paid
// and received through extra-budget movements, with fixed events, accounts
// and standard-history codes by case.
#include "econtas/LancamentosEcontas.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

// The columns of an account of a bank movement, by prefix: REC_ the account
// debited (which receives), PAG_ the account credited (which pays), BAN_ the
// account of the extra-budget movement's bank movement.
QString camposConta(const QString &alias, const QString &agencia, const QString &unidade, const QString &prefixo)
{
    // The prefix lets the same columns appear twice in one SELECT, as REC_PCASP and PAG_PCASP. MIN
    // reduces several managing units of one budget unit to the lowest number, and an account
    // without any gets 0.
    return QStringLiteral("%1.CONPCASP AS %4PCASP, %1.CONTIPO AS %4TIPO, %1.CONNUMERO AS %4NUMERO, %1.CONDV AS %4DV, "
                          "%2.AGEBANCO AS %4BANCO, %2.AGENUMERO AS %4AGENCIA, %2.AGEDV AS %4AGEDV, "
                          "%3.UNDCODORGAOTCMPA AS %4ORGAO, %3.UNDHP AS %4HP, "
                          "COALESCE((SELECT MIN(G.UOGUNIDADEGESTORA) FROM UND_ORC_UND_GES G WHERE G.UOGORGAO = "
                          "%1.CONORGAO AND G.UOGUNIDADE = %1.CONUNIDADEORCAMENTARIA), 0) AS %4UG")
        .arg(alias, agencia, unidade, prefixo);
}

QString juncoesConta(const QString &alias, const QString &coluna, const QString &agencia, const QString &unidade)
{
    // LEFT JOINs keep a bank movement in the result even when its account, agency or budget unit
    // is not found; the columns are then null. The aliases must be the ones given to camposConta
    // in the same query, and differ between the two sides of a transfer.
    return QStringLiteral(" LEFT JOIN CONTA %1 ON %1.CONCOD = %2 LEFT JOIN AGENCIA %3 ON %3.AGECOD = %1.CONAGENCIA "
                          "LEFT JOIN UNIDADEORCAMENTARIA %4 ON %4.UNDCODORGAO = %1.CONORGAO AND %4.UNDCODIGO = "
                          "%1.CONUNIDADEORCAMENTARIA")
        .arg(alias, coluna, agencia, unidade);
}

// These prefixes name the result columns in the SQL and are joined again to the field names when a
// row is read, so both uses must go through the same constant.
const QString Recebe = QStringLiteral("REC_");
const QString Paga = QStringLiteral("PAG_");
const QString Movimentada = QStringLiteral("BAN_");

// The first 11 characters of the account's plan code.
QString planoConta(const RegistroEcontas &doc, const QString &prefixo)
{
    // Only cuts; a shorter code comes back as it is. The extra-budget rows fill it up later
    // through contaExtra.
    return doc.texto(prefixo + QStringLiteral("PCASP")).left(11);
}

int unidadeConta(const RegistroEcontas &doc, const QString &prefixo)
{
    return int(doc.valor(prefixo + QStringLiteral("UG")).toLongLong());
}

enum class TipoBanco {
    Proprio,        // the account's bank data
    ZeroCaixa,      // zero bank data when the account's CONTIPO is 1
};

// BANCO, AGENCIA and CONTA_CORRENTE of an account; with noves the nines
// marking when its plan code begins "1111101".
ColunasEcontas dadosBanco(const QString &prefixo, TipoBanco tipo, bool noves)
{
    // Makes one column for each value of qual: 0 for the bank, 1 for the agency, 2 for the current
    // account. The captures are by value because the column is evaluated for each row, after
    // dadosBanco has returned.
    const auto dado = [prefixo, tipo, noves](int qual) {
        return ValorColunaEcontas::pela([prefixo, tipo, noves, qual](const FonteLinhaEcontas &f) -> QVariant {
            const RegistroEcontas &d = f.documento;
            // The nines are tested before the zeros, so an account on "1111101" with CONTIPO 1
            // gets bank "000" and "9999999999" in the other two fields when noves is set, even
            // with ZeroCaixa.
            if (noves && planoConta(d, prefixo).startsWith(QLatin1String("1111101")))
                return qual == 0 ? QStringLiteral("000") : QStringLiteral("9999999999");
            // With TipoBanco::Proprio this step is skipped and an account with CONTIPO 1 keeps its
            // registered bank data.
            if (tipo == TipoBanco::ZeroCaixa && d.valor(prefixo + QStringLiteral("TIPO")).toLongLong() == 1)
                return qual == 0 ? QStringLiteral("000") : QStringLiteral("0000000000");
            if (qual == 0) {
                // A null bank, as when no agency was joined, becomes "000". Otherwise the number
                // is filled with zeros on the left to three digits, so 1 becomes "001"; a longer
                // number is not cut.
                const QVariant banco = d.valor(prefixo + QStringLiteral("BANCO"));
                return banco.isNull() ? QStringLiteral("000")
                                      : QStringLiteral("%1").arg(banco.toLongLong(), 3, 10, QLatin1Char('0'));
            }
            if (qual == 1)
                return d.texto(prefixo + QStringLiteral("AGENCIA")) + d.texto(prefixo + QStringLiteral("AGEDV"));
            // Number and digit are joined without a separator, the form in which the bank
            // reconciliation looks an account up by CONTA_CORRENTE.
            return d.texto(prefixo + QStringLiteral("NUMERO")) + d.texto(prefixo + QStringLiteral("DV"));
        });
    };
    return {{QStringLiteral("BANCO"), dado(0)}, {QStringLiteral("AGENCIA"), dado(1)}, {QStringLiteral("CONTA_CORRENTE"), dado(2)}};
}

ColunasEcontas semBanco()
{
    // Used for the counterpart rows of pass B, whose fixed account is not a bank account, so no
    // bank data of either side is written on them.
    return {{QStringLiteral("BANCO"), ValorColunaEcontas::fixo(QStringLiteral("000"))},
            {QStringLiteral("AGENCIA"), ValorColunaEcontas::fixo(QString(QLatin1String("")))},
            {QStringLiteral("CONTA_CORRENTE"), ValorColunaEcontas::fixo(QString(QLatin1String("")))}};
}

ValorColunaEcontas planoDe(const QString &prefixo)
{
    return ValorColunaEcontas::pela([prefixo](const FonteLinhaEcontas &f) -> QVariant { return planoConta(f.documento, prefixo); });
}

// The court code of the account's budget unit.
ValorColunaEcontas orgaoDe(const QString &prefixo)
{
    return ValorColunaEcontas::pela([prefixo](const FonteLinhaEcontas &f) -> QVariant {
        // The code is trimmed first so that padding blanks do not count as characters when it is
        // completed with zeros.
        return CompletaComZeros(QStringLiteral("0000000000"), f.documento.texto(prefixo + QStringLiteral("ORGAO")).trimmed());
    });
}

// The history code: its three digits followed by a suffix field of the row.
ValorColunaEcontas historicoDe(const QString &inicio, const QString &campo)
{
    return ValorColunaEcontas::pela([inicio, campo](const FonteLinhaEcontas &f) -> QVariant {
        // With "150" and a suffix of "01" the code is "15001". An empty suffix leaves just the
        // three digits, which the finding set in passeExtra reports for the extra-budget rows.
        return inicio + f.documento.texto(campo).trimmed();
    });
}

// The values of one entry row that change from case to case. It is filled by position in braces,
// so a change in the order of the fields must be carried into each of those lists.
struct Caso {
    const char *operacao;
    ValorColunaEcontas conta;
    const char *evento;
    ValorColunaEcontas historico;
    ValorColunaEcontas orgao;
    ColunasEcontas banco;
    QString rotulo;
};

LinhaFixaEcontas linhaCaso(const Caso &c)
{
    LinhaFixaEcontas l;
    // The bank columns and the label follow the five columns set here. The label goes to BRANCO2,
    // the field by which the bank reconciliation recognises opening balances; the transfer labels
    // differ from that one, so these debits count as movements.
    l.colunas = {{QStringLiteral("OPERACAO_CONTABIL"), ValorColunaEcontas::fixo(QString::fromLatin1(c.operacao))},
                 {QStringLiteral("COD_CONTA"), c.conta},
                 {QStringLiteral("COD_EVENTO"), ValorColunaEcontas::fixo(QString::fromLatin1(c.evento))},
                 {QStringLiteral("COD_HISTORICO_PADRAO"), c.historico},
                 {QStringLiteral("ORGAO_UNIDADE_GESTORA"), c.orgao}};
    l.colunas.insert(l.colunas.end(), c.banco.begin(), c.banco.end());
    l.colunas.push_back({QStringLiteral("BRANCO2"), ValorColunaEcontas::fixo(c.rotulo)});
    return l;
}

ValorColunaEcontas fixo(const char *texto) { return ValorColunaEcontas::fixo(QString::fromUtf8(texto)); }

// A transfer within one managing unit (table B and C-within).
std::vector<LinhaFixaEcontas> dentroDaUnidade()
{
    // Both rows share event 1701 and history 17001, since no other unit takes part: the receiving
    // account is debited and the paying account credited. A transfer of 500.00 gives a debit and a
    // credit of 500.00 on the two plan codes.
    const QString rotulo = QStringLiteral("Transferência bancária Direta");
    return {linhaCaso({"D", planoDe(Recebe), "1701", fixo("17001"), orgaoDe(Recebe),
                       dadosBanco(Recebe, TipoBanco::ZeroCaixa, false), rotulo}),
            linhaCaso({"C", planoDe(Paga), "1701", fixo("17001"), orgaoDe(Paga),
                       dadosBanco(Paga, TipoBanco::ZeroCaixa, false), rotulo})};
}

// The part common to passes B and C: the query with both accounts of each movement, the fields to
// read and the fixed columns. Each caller takes the result as a copy and adds its own cases,
// numbering and condition.
PasseConstrutorEcontas passeBancario()
{
    PasseConstrutorEcontas p;
    // A movement counts as a transfer by either of two marks, MBATRANSFERENCIA = '1' or
    // MBATIPOMOVIMENTO = 'T'. The brackets around the OR are needed so that the date range applies
    // to both.
    p.sqlDocumentos =
        QStringLiteral("SELECT M.MBACOD, M.MBADATALANCA, M.MBAHISTORICO, M.MBAVALOR, M.MBANUMDOCUMENTO, M.MBADIGITO, ")
        + camposConta(QStringLiteral("R"), QStringLiteral("AR"), QStringLiteral("UR"), Recebe)
        + QStringLiteral(", ") + camposConta(QStringLiteral("P"), QStringLiteral("AP"), QStringLiteral("UP"), Paga)
        + QStringLiteral(" FROM MOV_BANCO M")
        + juncoesConta(QStringLiteral("R"), QStringLiteral("M.MBACONTADEBITO"), QStringLiteral("AR"), QStringLiteral("UR"))
        + juncoesConta(QStringLiteral("P"), QStringLiteral("M.MBACONTACREDITO"), QStringLiteral("AP"), QStringLiteral("UP"))
        + QStringLiteral(" WHERE (M.MBATRANSFERENCIA = '1' OR M.MBATIPOMOVIMENTO = 'T') "
                         "AND M.MBADATALANCA BETWEEN :DTI AND :DTF");
    // MBACOD settles the order of movements of the same day, so the numbering does not depend on
    // how the database happens to return them.
    p.ordemDocumentos = QStringLiteral(" ORDER BY M.MBADATALANCA, M.MBACOD");
    p.campoData = QStringLiteral("MBADATALANCA");
    p.campoValor = QStringLiteral("MBAVALOR");
    p.campoHistorico = QStringLiteral("MBAHISTORICO");
    p.campoDocumento = QStringLiteral("MBANUMDOCUMENTO");
    p.campoExibido = QStringLiteral("MBACOD");
    p.totalRegistros = 100;
    p.colunas = ColunasBancariasEcontas();
    // The transfer's own columns are added after the standard ones and share no name with them, so
    // neither list replaces a value of the other.
    p.colunas.insert(
        p.colunas.end(),
        {{QStringLiteral("NUM_DOCUMENTO"), ValorColunaEcontas::pela([](const FonteLinhaEcontas &f) -> QVariant {
              return f.documento.texto(QStringLiteral("MBANUMDOCUMENTO")).left(10);
          })},
         {QStringLiteral("DOC_CREDOR"), fixo("00000000000000")},
         {QStringLiteral("NOME_CREDOR"), fixo(" ")},
         {QStringLiteral("DATA_NOTA"), fixo("00000000")},
         {QStringLiteral("TIPO_TRANSACAO"), fixo("2")},
         {QStringLiteral("NUM_TRANSACAO"), ValorColunaEcontas::pela([](const FonteLinhaEcontas &f) -> QVariant {
              // The digit is added after the cut, so it is kept even for a long number: 16
              // characters lose their last two and are still followed by the digit. The result can
              // thus be longer than 14 characters.
              return f.documento.texto(QStringLiteral("MBANUMDOCUMENTO")).left(14)
                     + f.documento.texto(QStringLiteral("MBADIGITO"));
          })},
         {QStringLiteral("CLASS_REC_DESP"), ValorColunaEcontas::fixo(QVariant())}});
    TratamentoInsercaoEcontas t;
    t.politica = PoliticaInsercaoEcontas::Silenciosa;
    p.tratamento100 = t;
    return p;
}

// Pass B: the transfers that touch the run's unit, a placeholder header before
// each movement's rows.
PasseConstrutorEcontas passeB()
{
    PasseConstrutorEcontas p = passeBancario();
    // Passes B and C test the same flag in opposite ways, so for a given context just one of them
    // is active and a transfer is not described by both.
    p.ativo = [](const ContextoEcontas &ctx) { return !ctx.controles.consolidada; };
    p.legenda = QStringLiteral("100 Transferência Bancária");
    p.passo = 1;
    p.reiniciaLote = true;
    p.loteDuplo2021 = true;
    p.prefixo = QStringLiteral("TBC");
    p.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    p.relacaoAssinatura = QStringLiteral("Transferencias B");
    p.lote = PosicaoLoteEcontas::Primeiro;
    p.eventoLote = QStringLiteral("0000");
    // The placeholder header is dated on 1 January of the exercise, as "01012021" for 2021, and
    // not on the date of the movement. Its VELOTESTE is 0, so sums over that column, such as those
    // of the bank reconciliation, are not changed by it.
    p.colunasLote = {{QStringLiteral("ORGAO_UNIDADE_GESTORA"), orgaoDe(Recebe)},
                     {QStringLiteral("DATA_LANCAMENTO"), ValorColunaEcontas::pela([](const FonteLinhaEcontas &f) -> QVariant {
                          return QStringLiteral("0101") + QString::number(f.ctx.controles.exercicio);
                      })},
                     {QStringLiteral("VALOR"), ValorColunaEcontas::fixo(QString(QLatin1String("")))},
                     {QStringLiteral("VELOTESTE"), ValorColunaEcontas::fixo(0)}};

    const QString destino = QStringLiteral("Transferência bancária Ug Destino");
    const QString origem = QStringLiteral("Transferência bancária Ug Origem");
    // The two tests compare the managing unit found by camposConta with the unit of the run. An
    // account without a managing unit carries 0 and matches only if the run's unit is 0.
    const auto recebe = [](const RegistroEcontas &d, const ContextoEcontas &ctx) {
        return unidadeConta(d, Recebe) == ctx.CodigoUG;
    };
    const auto paga = [](const RegistroEcontas &d, const ContextoEcontas &ctx) { return unidadeConta(d, Paga) == ctx.CodigoUG; };
    // The conditions overlap: a movement with both accounts in the unit also meets recebida and
    // paga_. The list therefore starts with the narrowest case, and this order must be kept when
    // cases are added. A movement that touches the unit on neither side meets none of them.
    CasoEcontas dentro;
    dentro.condicao = [recebe, paga](const RegistroEcontas &d, const ContextoEcontas &ctx) {
        return recebe(d, ctx) && paga(d, ctx);
    };
    dentro.documentos = {{QString(), 5, dentroDaUnidade(), false}};
    // Money coming from another unit: the bank account is debited against 45112010000 with event
    // 1501. The history suffix is taken from the paying side, so with UNDHP "02" there the code is
    // "15002".
    CasoEcontas recebida;
    recebida.condicao = recebe;
    recebida.documentos = {{QString(), 5,
                            {linhaCaso({"D", planoDe(Recebe), "1501", historicoDe(QStringLiteral("150"), Paga + QStringLiteral("HP")),
                                        orgaoDe(Recebe), dadosBanco(Recebe, TipoBanco::ZeroCaixa, false), destino}),
                             linhaCaso({"C", fixo("45112010000"), "1501",
                                        historicoDe(QStringLiteral("150"), Paga + QStringLiteral("HP")), orgaoDe(Recebe),
                                        semBanco(), destino})},
                            false}};
    // The other half of the same transfer, seen from the unit that pays. For 500.00 sent by unit 1
    // to unit 2, the run of unit 1 books a debit of 35112010000 and a credit of its bank account,
    // while the run of unit 2 books the rows of recebida.
    CasoEcontas paga_;
    paga_.condicao = paga;
    paga_.documentos = {{QString(), 5,
                         {linhaCaso({"D", fixo("35112010000"), "2950", historicoDe(QStringLiteral("295"), Recebe + QStringLiteral("HP")),
                                     orgaoDe(Paga), semBanco(), origem}),
                          linhaCaso({"C", planoDe(Paga), "2950", historicoDe(QStringLiteral("295"), Recebe + QStringLiteral("HP")),
                                     orgaoDe(Paga), dadosBanco(Paga, TipoBanco::Proprio, true), origem})},
                         false}};
    p.casos = {dentro, recebida, paga_};
    return p;
}

// Pass C: every transfer; between units a receiving and a sending document,
// each bank row and its counterpart one step.
PasseConstrutorEcontas passeC()
{
    PasseConstrutorEcontas p = passeBancario();
    p.ativo = [](const ContextoEcontas &ctx) { return ctx.controles.consolidada; };
    p.legenda = QStringLiteral("100 Transferência Bancária consolidado");
    p.reiniciaLote = true;
    p.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    p.relacaoAssinatura = QStringLiteral("Transferencias C");
    p.lote = PosicaoLoteEcontas::Ultimo;

    CasoEcontas dentro;
    // Compares the two sides with each other and not with the run's unit, which has no part in a
    // consolidated run. Two accounts that both lack a managing unit have 0 on each side and are
    // taken as one unit.
    dentro.condicao = [](const RegistroEcontas &d, const ContextoEcontas &) {
        return unidadeConta(d, Recebe) == unidadeConta(d, Paga);
    };
    dentro.documentos = {{QStringLiteral("TCB"), 5, dentroDaUnidade(), false}};

    const QString recebida = QStringLiteral("Transferência Bancária Recebida UG destino");
    const QString enviada = QStringLiteral("Transferência Bancária Enviada UG origem");
    const ValorColunaEcontas hpRecebida = historicoDe(QStringLiteral("150"), Paga + QStringLiteral("HP"));
    const ValorColunaEcontas hpEnviada = historicoDe(QStringLiteral("295"), Paga + QStringLiteral("HP"));
    // Has no condition of its own and stands after dentro, so it is the case for transfers between
    // different units. Each of its two documents balances by itself: 500.00 gives a debit and a
    // credit of 500.00 under TCBD and again under TCBO. Here the counterpart rows repeat the bank
    // data of their bank row, unlike in pass B.
    CasoEcontas entre;
    entre.documentos = {
        {QStringLiteral("TCBD"), 4,
         {linhaCaso({"D", planoDe(Recebe), "1501", hpRecebida, orgaoDe(Recebe), dadosBanco(Recebe, TipoBanco::ZeroCaixa, true),
                     recebida}),
          linhaCaso({"C", fixo("45112010000"), "1501", hpRecebida, orgaoDe(Recebe),
                     dadosBanco(Recebe, TipoBanco::ZeroCaixa, true), recebida})},
         true},
        {QStringLiteral("TCBO"), 4,
         {linhaCaso({"C", planoDe(Paga), "2950", hpEnviada, orgaoDe(Paga), dadosBanco(Paga, TipoBanco::Proprio, true), enviada}),
          linhaCaso({"D", fixo("35112010000"), "2950", hpEnviada, orgaoDe(Paga), dadosBanco(Paga, TipoBanco::Proprio, true),
                     enviada})},
         true}};
    p.casos = {dentro, entre};
    return p;
}

// The extra-budget movements on the transfer accounts of a plan prefix, with
// the bank movement of each on the account given.
PasseConstrutorEcontas passeExtra(const QString &campoMovimento, const QString &planoExtra, const QString &contaBanco)
{
    // The count and the document query both use these sources. The joins are inner ones, so a
    // movement without its extra-budget account, person or budget unit is missing from both alike.
    const QString fontes = QStringLiteral(
        " FROM MOVIMENTO_EXTRA M JOIN CONTAS_EXTRAORC X ON X.CEOCODIGOSEQ = M.MOECONTAEXTRA "
        "JOIN PESSOA S ON S.PESCOD = M.MOEPESSOA "
        "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = M.MOEORGAO AND U.UNDCODIGO = M.MOEUNIDADE");
    // The field named by campoMovimento must be filled in; COALESCE makes a null count as empty.
    // Together with the plan prefix it separates payments from receipts, as passePX and passeRX do
    // with different arguments.
    const QString filtro = QStringLiteral(" WHERE COALESCE(M.%1, '') <> '' AND X.CEOPCASP STARTING WITH '%2' "
                                          "AND M.MOEDATA BETWEEN :DTI AND :DTF")
                               .arg(campoMovimento, planoExtra);
    PasseConstrutorEcontas p;
    p.sqlContagem = QStringLiteral("SELECT COUNT(*)") + fontes + filtro;
    // A movement may have several bank movements, so the subquery takes the one with the lowest
    // MBACOD. That keeps one row per extra-budget movement, in step with sqlContagem. The LEFT
    // JOIN keeps a movement that has none, with null BAN_ columns.
    p.sqlDocumentos =
        QStringLiteral("SELECT M.MOECOD, M.MOEDATA, M.MOEVALOR, M.MOEHISTORICO, M.MOEPROCESSODESPESA, "
                       "U.UNDCODORGAOTCMPA, S.PESHP, S.PESNOME, ")
        + camposConta(QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("UC"), Movimentada) + fontes
        + QStringLiteral(" LEFT JOIN MOV_BANCO B ON B.MBACOD = (SELECT MIN(B2.MBACOD) FROM MOV_BANCO B2 "
                         "WHERE B2.MBACODRECDESEXT = M.MOECOD)")
        + juncoesConta(QStringLiteral("C"), QStringLiteral("B.") + contaBanco, QStringLiteral("A"), QStringLiteral("UC"))
        + filtro;
    p.orgaoDocumento = QStringLiteral("M.MOEORGAO");
    p.unidadeDocumento = QStringLiteral("M.MOEUNIDADE");
    p.ordemDocumentos = QStringLiteral(" ORDER BY M.MOEDATA, M.MOECOD");
    p.campoData = QStringLiteral("MOEDATA");
    p.campoValor = QStringLiteral("MOEVALOR");
    p.campoHistorico = QStringLiteral("MOEHISTORICO");
    p.campoDocumento = QStringLiteral("MOEPROCESSODESPESA");
    p.campoExibido = QStringLiteral("MOECOD");
    p.colunas = ColunasBancariasEcontas();
    p.colunas.insert(p.colunas.end(),
                     {{QStringLiteral("NUM_DOCUMENTO"), ValorColunaEcontas::doCampo(QStringLiteral("MOEPROCESSODESPESA"))},
                      {QStringLiteral("DOC_CREDOR"), ValorColunaEcontas::fixo(QString(QLatin1String("")))},
                      {QStringLiteral("NOME_CREDOR"), ValorColunaEcontas::fixo(QString(QLatin1String("")))},
                      {QStringLiteral("DATA_NOTA"), ValorColunaEcontas::pela([](const FonteLinhaEcontas &f) -> QVariant {
                           return DataTextoEcontas(f.documento.valor(QStringLiteral("MOEDATA")).toDate());
                       })},
                      {QStringLiteral("NUM_TRANSACAO"), fixo(" ")},
                      {QStringLiteral("CLASS_REC_DESP"), fixo(" ")}});
    p.passo = 1;
    p.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    p.lote = PosicaoLoteEcontas::Ultimo;
    VerificacaoContaEcontas plano;
    plano.ativa = true;
    plano.tabela = QStringLiteral("Conta Extra");
    p.verificaConta = plano;
    // Looks at the finished row, not the document, because the history code exists only after
    // historicoDe has joined it. "295" with no suffix has 3 characters and is reported, as is
    // "2951" with 4; "29501" passes. The person's PESHP and PESNOME go along to show which
    // registration to complete.
    AchadoLinhaEcontas semHistorico;
    semHistorico.quando = [](const FonteLinhaEcontas &f) {
        return f.linha.texto(QStringLiteral("COD_HISTORICO_PADRAO")).size() < 5;
    };
    semHistorico.tabela = QStringLiteral("Transferência");
    semHistorico.relacao = QStringLiteral("Cadastro de Pessoa");
    semHistorico.campo = QStringLiteral("HP");
    semHistorico.erro = QStringLiteral("Falta informar Cod HP");
    semHistorico.ocorrencia1 = [](const FonteLinhaEcontas &f) { return QVariant(f.documento.texto(QStringLiteral("PESHP"))); };
    semHistorico.ocorrencia2 = [](const FonteLinhaEcontas &f) { return QVariant(f.documento.texto(QStringLiteral("PESNOME"))); };
    semHistorico.cadaLinha = true;
    p.achados = {semHistorico};
    return p;
}

// The account of an extra-budget row completed on the right to 11 characters.
ValorColunaEcontas contaExtra(ValorColunaEcontas conta)
{
    // The wrapped column is evaluated first and its text completed afterwards, so "3511201"
    // becomes "35112010000". The fixed accounts already have 11 characters and do not change.
    return ValorColunaEcontas::pela([conta](const FonteLinhaEcontas &f) -> QVariant {
        return AlinhaTexto(11, QStringLiteral("0"), conta.avalia(f).toString(), QStringLiteral("F"));
    });
}

// Takes the case by value because it replaces the account column, which leaves the caller's copy
// as it was.
LinhaFixaEcontas linhaExtra(Caso c, const char *tipoTransacao)
{
    c.conta = contaExtra(c.conta);
    // The callers leave orgao empty, but linhaCaso still adds a column for it. That column has to
    // be taken out again, or the row would set the organ from an empty definition.
    LinhaFixaEcontas l = linhaCaso(c);
    // The organ stays the movement's budget unit's.
    l.colunas.erase(std::remove_if(l.colunas.begin(), l.colunas.end(),
                                   [](const auto &col) { return col.first == QLatin1String("ORGAO_UNIDADE_GESTORA"); }),
                    l.colunas.end());
    // The callers give "2" to the row of the bank account and "0" to its counterpart.
    l.colunas.push_back({QStringLiteral("TIPO_TRANSACAO"), fixo(tipoTransacao)});
    return l;
}

// Transfers granted through extra-budget payments: movements with MOEPROCESSODESPESA on accounts
// beginning 3511201. The bank side is the account credited by the bank movement, since the money
// leaves it. A payment of 300.00 gives a debit of 35112010000 and a credit of that bank account,
// both with event 2950 and "295" plus the person's PESHP.
PasseConstrutorEcontas passePX()
{
    PasseConstrutorEcontas p = passeExtra(QStringLiteral("MOEPROCESSODESPESA"), QStringLiteral("3511201"),
                                          QStringLiteral("MBACONTACREDITO"));
    p.legenda = QStringLiteral(" Reg100 ORIGEM TRANSFERENCIA POR PAGAMENTO EXTRA");
    p.reiniciaLote = true;
    p.passoDocumento = true;
    p.prefixo = QStringLiteral("TBP");
    p.relacaoAssinatura = QStringLiteral("Transferencias PX");
    TratamentoInsercaoEcontas t;
    t.politica = PoliticaInsercaoEcontas::Registrada;
    t.tabela = QStringLiteral("Pag Trans. Extra");
    t.relacao = QStringLiteral("Pag Extra");
    t.erroChaveEstrangeira = QStringLiteral("Código da conta não localizado na tabela de contas extra");
    t.erroChavePrimaria = QStringLiteral("Registro já Existe no Banco");
    t.ocorrencia1 = QStringLiteral("SEQ_CONTABIL");
    t.ocorrencia2 = QStringLiteral("SEQ_CONTABIL");
    t.registraOutras = false;
    p.tratamento100 = t;
    const QString rotulo = QStringLiteral("Transf Concedida Pag Extra");
    const ValorColunaEcontas hp = historicoDe(QStringLiteral("295"), QStringLiteral("PESHP"));
    // The case has no condition because the SQL filter has already selected the movements. Both
    // rows carry the bank data of the same account, zeroed when its CONTIPO is 1.
    CasoEcontas caso;
    caso.documentos = {{QString(), 5,
                        {linhaExtra({"D", fixo("35112010000"), "2950", hp, {}, dadosBanco(Movimentada, TipoBanco::ZeroCaixa, false),
                                     rotulo},
                                    "0"),
                         linhaExtra({"C", planoDe(Movimentada), "2950", hp, {},
                                     dadosBanco(Movimentada, TipoBanco::ZeroCaixa, false), rotulo},
                                    "2")},
                        false}};
    p.casos = {caso};
    return p;
}

// The receiving counterpart of passePX: movements with MOETALAORECEITA on accounts beginning
// 4511201, with the account debited by the bank movement. The bank account is debited and
// 45112010000 credited, with event 1501 and "150" plus the person's PESHP.
PasseConstrutorEcontas passeRX()
{
    PasseConstrutorEcontas p = passeExtra(QStringLiteral("MOETALAORECEITA"), QStringLiteral("4511201"),
                                          QStringLiteral("MBACONTADEBITO"));
    p.legenda = QStringLiteral(" Reg100 Destino TRANSFERENCIA POR RECEITA EXTRA");
    p.totalRegistros = 100;
    p.prefixo = QStringLiteral("TBR");
    p.relacaoAssinatura = QStringLiteral("Transferencias RX");
    TratamentoInsercaoEcontas t;
    t.politica = PoliticaInsercaoEcontas::RegistradaExcetoChaves;
    t.tabela = QStringLiteral("B. Receita Extra");
    t.relacao = QStringLiteral("B. Receita Extra");
    t.ocorrencia1 = QStringLiteral("SEQ_CONTABIL");
    t.ocorrencia2 = QStringLiteral("SEQ_CONTABIL");
    p.tratamento100 = t;
    const ValorColunaEcontas hp = historicoDe(QStringLiteral("150"), QStringLiteral("PESHP"));
    // Only the debit row asks for the nines. For a bank account on "1111101" the debit shows
    // "9999999999" as agency and current account, while the credit shows the registered data, or
    // zeros when CONTIPO is 1.
    CasoEcontas caso;
    caso.documentos = {{QString(), 5,
                        {linhaExtra({"D", planoDe(Movimentada), "1501", hp, {},
                                     dadosBanco(Movimentada, TipoBanco::ZeroCaixa, true),
                                     QStringLiteral("Transf Recebida Receita Extra")},
                                    "2"),
                         linhaExtra({"C", fixo("45112010000"), "1501", hp, {},
                                     dadosBanco(Movimentada, TipoBanco::ZeroCaixa, false), QStringLiteral("Transf D rec Extra")},
                                    "0")},
                        false}};
    p.casos = {caso};
    return p;
}

}

// The columns of an entry without appropriation (bank and extra-budget
// movements) set over the standard ones.
ColunasEcontas ColunasBancariasEcontas()
{
    // Returns a new list on each call, so passeBancario and passeExtra can add their own columns
    // to it without affecting one another. A column added here reaches all four passes of the
    // bank-transfer builder.
    return {{QStringLiteral("ESFERA_ORCAMENTARIA"), ValorColunaEcontas::fixo(QStringLiteral("00"))},
            {QStringLiteral("TIPO_ADMINISTRACAO"), ValorColunaEcontas::fixo(QStringLiteral("9"))},
            {QStringLiteral("COD_FUNCAO"), ValorColunaEcontas::fixo(QStringLiteral("00"))},
            {QStringLiteral("COD_SUBFUNCAO"), ValorColunaEcontas::fixo(QStringLiteral("000"))},
            {QStringLiteral("COD_PROGRAMA"), ValorColunaEcontas::fixo(QStringLiteral("0000"))},
            {QStringLiteral("DESC_PROGRAMA"), ValorColunaEcontas::fixo(QStringLiteral(" "))},
            {QStringLiteral("COD_PROJETO_ATIVIDADE"), ValorColunaEcontas::fixo(QStringLiteral("0"))},
            {QStringLiteral("NUM_PROJETO_ATIVIDADE"), ValorColunaEcontas::fixo(QStringLiteral("000"))},
            {QStringLiteral("DESC_PROJETO_ATIVIDADE"), ValorColunaEcontas::fixo(QStringLiteral(" "))},
            {QStringLiteral("COD_FONTE_RECURSO"), ValorColunaEcontas::fixo(QStringLiteral("0000000000"))},
            {QStringLiteral("TIPO_DOC_PROCESSADO"), ValorColunaEcontas::fixo(QStringLiteral("00"))},
            {QStringLiteral("MODALIDADE_EMPENHO"), ValorColunaEcontas::fixo(QStringLiteral("0"))},
            {QStringLiteral("TIPO_DOC_FISCAL"), ValorColunaEcontas::fixo(QStringLiteral("09"))}};
}

DescricaoConstrutorEcontas TransferenciasBancariasEcontas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("nbtb");
    d.legenda = QStringLiteral("100 Transferência Bancária");
    d.relacaoAssinatura = QStringLiteral("Transferencias B");
    // Pass B or pass C applies according to the consolidated flag. The two extra-budget passes set
    // no such condition and follow in both modes, payments before receipts. Each of these two has
    // its own prefix, TBP and TBR, instead of the TBC given below for the builder.
    d.passes = {passeB(), passeC(), passePX(), passeRX()};
    d.prefixo = QStringLiteral("TBC");
    d.passoInicial = false;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    return d;
}
