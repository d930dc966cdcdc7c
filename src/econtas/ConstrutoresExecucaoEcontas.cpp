// The builders of payment reversals, revenue forecast, additional credits and
// remains to pay: descriptions on the entry-row frame whose rows, but for the
// reversal's first pass, are case tables of fixed events and accounts.
#include "econtas/EcontasGerar.h"
#include "econtas/LancamentosEcontas.h"
#include "platform/Database.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace {

// UTF-8 because fixed texts hold accents, as in "Orçamento da Receita PCASP"; the column names
// passed to campo are plain ASCII.
ValorColunaEcontas fixo(const char *texto) { return ValorColunaEcontas::fixo(QString::fromUtf8(texto)); }
ValorColunaEcontas campo(const char *nome) { return ValorColunaEcontas::doCampo(QString::fromLatin1(nome)); }
ValorColunaEcontas pela(RegraColunaEcontas regra) { return ValorColunaEcontas::pela(std::move(regra)); }

// The name is a result column of the pass's query, or its alias such as RETIDO or ESTORNO, so a
// pass using this rule must select it.
QString texto(const FonteLinhaEcontas &f, const char *nome) { return f.documento.texto(QString::fromLatin1(nome)); }
Currency valor(const FonteLinhaEcontas &f, const char *nome)
{
    return Currency::fromVariant(f.documento.valor(QString::fromLatin1(nome)));
}
// Mostly asked of a key from a left join, such as MBACOD or CONCOD, where null means that no row
// was found.
bool nulo(const FonteLinhaEcontas &f, const char *nome) { return f.documento.nulo(QString::fromLatin1(nome)); }

// Currency() is zero, so -50.00 becomes 50.00 and zero stays as it is.
Currency absoluto(const Currency &v) { return v < Currency() ? -v : v; }

// An account of the plan written with two more zeros, cut to the column.
QString contaComZeros(const QString &conta) { return (conta.trimmed() + QStringLiteral("00")).left(11); }

QString dataTexto(const FonteLinhaEcontas &f, const char *nome)
{
    return DataTextoEcontas(f.documento.valor(QString::fromLatin1(nome)).toDate());
}

// The columns of an amount: VALOR in cents and VELOTESTE.
void valorEm(ColunasEcontas &colunas, const std::function<Currency(const FonteLinhaEcontas &)> &quanto)
{
    // The rule runs long after this call, so each lambda keeps its own copy of quanto. It is
    // evaluated once for VALOR and again for VELOTESTE and must give the same answer both times.
    colunas.emplace_back(QStringLiteral("VALOR"),
                         pela([quanto](const FonteLinhaEcontas &f) { return ValorTextoEcontas(quanto(f)); }));
    colunas.emplace_back(QStringLiteral("VELOTESTE"),
                         pela([quanto](const FonteLinhaEcontas &f) { return quanto(f).toDecimalString(); }));
}

// Adapts the shared function, which takes a record, to the signature that column rules have.
QString numeroTransacao(const FonteLinhaEcontas &f) { return NumeroTransacaoEcontas(f.documento); }

// The bank columns of a movement's account: the agency's bank, agency and
// account numbers, or the fill of a cash or other account by its plan code.
enum class ColunaBancoEcontas { Banco, Agencia, Conta };

// Callers fill this by position, as in {true, {...}, false, false}. Reordering the three flags
// would still compile and silently change which accounts get which fill.
struct RegrasBancoEcontas {
    bool formata;            // agency and account numbers zero-filled to nine before their digit
    QStringList caixas;      // plan-code prefixes of cash: "000" and nines
    bool tipoConta;          // CONTIPO 1: "000" and zeros
    bool outrasEmBranco;     // other codes not beginning "11111": "000" and a blank
};

// The tests run from the most special case to the ordinary one: cash prefix, other plan codes,
// account type, missing account, then the real numbers. BANCO, AGENCIA and CONTA_CORRENTE each
// call this with the same rules and document, so the three columns of a row agree on the case.
QString colunaBanco(const FonteLinhaEcontas &f, ColunaBancoEcontas coluna, const RegrasBancoEcontas &regras)
{
    // Prefixes are compared with the lengthened code: "111110100" is tested as "11111010000". An
    // empty code becomes "00" and matches none of the cash prefixes in use.
    const QString plano = contaComZeros(texto(f, "CONPCASP"));
    const auto preenche = [&](const QString &numeros) {
        return coluna == ColunaBancoEcontas::Banco ? QStringLiteral("000") : numeros;
    };
    // Cash comes first, so a code under a cash prefix gets its nines even when CONTIPO is 1.
    for (const QString &caixa : regras.caixas)
        if (plano.startsWith(caixa))
            return preenche(QStringLiteral("9999999999"));
    // Must follow the cash test. A code such as "11121010000" does not begin "11111", so it leaves
    // here with "000" for the bank and a blank for agency and account, whatever its CONTIPO.
    if (regras.outrasEmBranco && !plano.startsWith(QLatin1String("11111")))
        return preenche(QStringLiteral(" "));
    if (regras.tipoConta && f.documento.valor(QStringLiteral("CONTIPO")).toInt() == 1)
        return preenche(QStringLiteral("0000000000"));
    // CONCOD is null when the left join found no account; there are no numbers to print, so the
    // columns get the neutral fill.
    if (nulo(f, "CONCOD"))
        return coluna == ColunaBancoEcontas::Banco ? QStringLiteral("000") : QStringLiteral(" ");
    // With formata, agency "1234" and digit "5" give "000001234" and then "0000012345"; without it
    // they give "12345". The fill comes before the digit is appended, so the digit is not counted
    // in the nine.
    const auto numero = [&](const char *nome) {
        const QString n = texto(f, nome).trimmed();
        return regras.formata ? CompletaComZeros(QStringLiteral("000000000"), n) : n;
    };
    switch (coluna) {
    case ColunaBancoEcontas::Banco:
        // The bank code is filled to three whatever formata says, so "1" becomes "001", and a
        // longer code is cut to its first three characters.
        return CompletaComZeros(QStringLiteral("000"), texto(f, "AGEBANCO").trimmed()).left(3);
    case ColunaBancoEcontas::Agencia:
        return numero("AGENUMERO") + texto(f, "AGEDV").trimmed();
    case ColunaBancoEcontas::Conta:
        return numero("CONNUMERO") + texto(f, "CONDV").trimmed();
    }
    return {};
}

// Adds the three bank columns at the end of the list, so positions of columns already there do not
// move. The rules are copied into each lambda because callers pass a temporary that is gone when
// the rows are made.
void colunasBanco(ColunasEcontas &c, const RegrasBancoEcontas &regras)
{
    for (const auto &[nome, coluna] : {std::pair{"BANCO", ColunaBancoEcontas::Banco},
                                       std::pair{"AGENCIA", ColunaBancoEcontas::Agencia},
                                       std::pair{"CONTA_CORRENTE", ColunaBancoEcontas::Conta}})
        c.emplace_back(QString::fromLatin1(nome), pela([coluna, regras](const FonteLinhaEcontas &f) {
                           return colunaBanco(f, coluna, regras);
                       }));
}

// --- Payment reversals ------------------------------------------------------------

// The payment's first bank movement (in key order) with its credited account
// and agency.
const QString MovimentoPagamento = QStringLiteral(
    " LEFT JOIN MOV_BANCO M ON M.MBACOD = (SELECT FIRST 1 B.MBACOD FROM MOV_BANCO B WHERE B.MBAPAGAMENTO = G.PAGCOD "
    "ORDER BY B.MBAPAGAMENTO, B.MBACOD)"
    " LEFT JOIN CONTA K ON K.CONCOD = M.MBACONTACREDITO"
    " LEFT JOIN AGENCIA A ON A.AGECOD = K.CONAGENCIA");

// Base of both reversal passes, so they read the same reversals in the same order and the second
// can find the first one's key by PAECOD. The movement is picked by a FIRST 1 subquery and
// left-joined: a payment with several movements still gives one document per reversal, and one
// without any keeps its document with null bank fields.
PasseConstrutorEcontas passeEstorno()
{
    // The movement's joins stand before the shared expense joins that PasseDespesaEcontas appends,
    // so A, G, K, M and X must stay clear of the aliases used there.
    PasseConstrutorEcontas p = PasseDespesaEcontas(
        QStringLiteral("PAGAMENTOESTORNO X JOIN PAGAMENTO G ON G.PAGCOD = X.PAEPAGAMENTO "
                       "JOIN EMPENHO E ON E.EMPCOD = G.PAGEMPENHO")
            + MovimentoPagamento,
        QStringLiteral("X.PAECOD, X.PAEDATA, X.PAEVALOR, X.PAEJUSTIFICATIVA, G.PAGCOD, G.PAGDOC, M.MBACOD, M.MBAVALOR, "
                       "M.MBANUMDOCUMENTO, M.MBADIGITO, K.CONCOD, K.CONPCASP, K.CONNUMERO, K.CONDV, A.AGEBANCO, "
                       "A.AGENUMERO, A.AGEDV"),
        QStringLiteral("X.PAEDATA BETWEEN :DTI AND :DTF"), QStringLiteral("X.PAEDATA, X.PAECOD"));
    p.campoData = QStringLiteral("PAEDATA");
    p.campoValor = QStringLiteral("PAEVALOR");
    p.campoHistorico = QStringLiteral("PAEJUSTIFICATIVA");
    p.campoDocumento = QStringLiteral("PAGDOC");
    return p;
}

// What a reversal's rows at the bank movement book: the movement, but never
// more than the reversed amount (a part of a payment comes back as that part).
Currency movimentoEstornado(const FonteLinhaEcontas &f)
{
    // A movement of 800.00 with 300.00 reversed books 300.00; the same movement with 1000.00
    // reversed books 800.00.
    return std::min(valor(f, "MBAVALOR"), valor(f, "PAEVALOR"));
}

}

// Two passes make one group: the first books the swapped payment event and gives the reversal its
// key, the second adds the bank row and closes the group with the lot row. The second reads
// f.anterior, so the passes cannot change places.
DescricaoConstrutorEcontas EstornoPagamentoEcontas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("NBaPG");
    d.legenda = QStringLiteral(" Reg100 Pagamentos de Despesa Orçamentária");
    d.rotulo = QStringLiteral("Estorno de Pagamento");
    d.relacaoAssinatura = QStringLiteral("Estorno Pagamento");

    // The payment's event with its sides swapped; a liability account takes
    // the amount of the bank movement, up to the reversed amount.
    PasseConstrutorEcontas contabil = passeEstorno();
    contabil.colunaEvento = QStringLiteral("EVENTO_PAGAMENTO");
    contabil.colunaHistorico = QStringLiteral("HP_PAGAMENTO");
    contabil.lado = LadoEventoEcontas::Invertido;
    // The group is not complete here, so its lot row is left to the second pass, which knows both
    // amounts.
    contabil.lote = PosicaoLoteEcontas::Nenhum;
    // A row without an account yields "00" instead of following a null pointer.
    contabil.colunas.emplace_back(QStringLiteral("COD_CONTA"), pela([](const FonteLinhaEcontas &f) {
                                      return contaComZeros(f.conta ? f.conta->conta : QString());
                                  }));
    // The rule looks at the COD_CONTA of the row being built, which is why that column stands
    // before the amounts in the list. With 300.00 reversed and a movement of 250.00, an account
    // beginning "2" takes 250.00 and another one 300.00.
    valorEm(contabil.colunas, [](const FonteLinhaEcontas &f) {
        return f.linha.texto(QStringLiteral("COD_CONTA")).startsWith(QLatin1Char('2')) ? movimentoEstornado(f)
                                                                                        : valor(f, "PAEVALOR");
    });

    // The money back in the bank: one row per reversal under the key the
    // first pass gave it, and the group's lot row.
    PasseConstrutorEcontas financeiro = passeEstorno();
    financeiro.legenda = QStringLiteral(" Reg100 Pagamentos de Despesa Orçamentária");
    financeiro.passo = 1;
    // PAECOD is selected by both passes and identifies the same reversal in each.
    financeiro.campoChaveAnterior = QStringLiteral("PAECOD");
    LinhaFixaEcontas banco;
    // The exact opposite of the condition of semBanco below: a reversal gets either its bank row
    // or the finding.
    banco.quando = [](const FonteLinhaEcontas &f) { return !nulo(f, "MBACOD"); };
    banco.colunas = {{QStringLiteral("COD_CONTA"),
                      pela([](const FonteLinhaEcontas &f) { return contaComZeros(texto(f, "CONPCASP")); })},
                     {QStringLiteral("TIPO_TRANSACAO"), fixo("2")},
                     {QStringLiteral("NUM_TRANSACAO"), pela(numeroTransacao)},
                     {QStringLiteral("COD_EVENTO"), fixo("2504")},
                     {QStringLiteral("OPERACAO_CONTABIL"), fixo("D")},
                     {QStringLiteral("COD_HISTORICO_PADRAO"), fixo("25106")},
                     {QStringLiteral("BRANCO2"), fixo("Estorno de Pagamento Fin")}};
    // Numbers are zero-filled here and both "1112101" and "1111101" count as cash; neither the
    // account type nor other plan codes get a special fill.
    colunasBanco(banco.colunas, {true, {QStringLiteral("1112101"), QStringLiteral("1111101")}, false, false});
    valorEm(banco.colunas, movimentoEstornado);
    financeiro.linhasFixas = {banco};
    AchadoLinhaEcontas semBanco;
    semBanco.quando = [](const FonteLinhaEcontas &f) { return nulo(f, "MBACOD"); };
    semBanco.tabela = QStringLiteral("Estorno Pagamento");
    semBanco.relacao = QStringLiteral("Banco");
    semBanco.campo = QStringLiteral("Conta");
    semBanco.erro = QStringLiteral("Estorno de Pagamento sem as informações bancárias");
    semBanco.ocorrencia1 = [](const FonteLinhaEcontas &f) { return texto(f, "PAGCOD"); };
    // The sequence counter is read when the finding is made, not when the description is built: a
    // counter of 57 is shown as "0000000057".
    semBanco.ocorrencia2 = [](const FonteLinhaEcontas &f) {
        return CompletaComZeros(QStringLiteral("0000000000"), QString::number(f.ctx.ContadorSequencial));
    };
    semBanco.linhaAtual = true;
    financeiro.achadosDocumento = {semBanco};
    // The group: twice the largest first-pass amount and the bank's.
    financeiro.lote = PosicaoLoteEcontas::Ultimo;
    financeiro.colunasLote = {{QStringLiteral("COD_EVENTO"), fixo("2504")},
                              {QStringLiteral("DATA_LANCAMENTO"),
                               pela([](const FonteLinhaEcontas &f) { return dataTexto(f, "PAEDATA"); })},
                              {QStringLiteral("REG090"), pela([](const FonteLinhaEcontas &f) {
                                   // Without a key from the first pass the reference stays empty.
                                   return f.anterior ? f.anterior->chave : QString();
                               })}};
    // With a largest first-pass amount of 300.00 and a bank row of 250.00 the lot is 2 x 300.00 +
    // 250.00 = 850.00. If the first pass left nothing for the reversal, the bank amount stands
    // alone.
    valorEm(financeiro.colunasLote, [](const FonteLinhaEcontas &f) {
        return (f.anterior ? f.anterior->maiorValor * 2 : Currency()) + movimentoEstornado(f);
    });

    d.passes = {contabil, financeiro};
    d.prefixo = QStringLiteral("APG");
    d.digitos = 5;
    d.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    return d;
}

// --- Revenue forecast -------------------------------------------------------------

namespace {

bool deducao(const FonteLinhaEcontas &f) { return texto(f, "ORCNATUREZARECEITA").startsWith(QLatin1Char('9')); }

// The ordinary value comes first and the deduction's second. The rule keeps the bare pointers and
// runs later, so pass string literals and not the buffer of a temporary.
ValorColunaEcontas porNatureza(const char *outra, const char *deducaoFundeb)
{
    return pela([outra, deducaoFundeb](const FonteLinhaEcontas &f) {
        return QString::fromUtf8(deducao(f) ? deducaoFundeb : outra);
    });
}

// The first of January of the run's exercise: 2021 gives "01012021".
QString inicioExercicio(const FonteLinhaEcontas &f) { return QStringLiteral("0101%1").arg(f.ctx.controles.exercicio); }

}

// Each forecast gives a debit and a credit row headed by a lot row, dated the first day of the
// exercise. Natures beginning "9" are deductions and take other accounts, events and texts through
// porNatureza.
DescricaoConstrutorEcontas OrcamentoReceitaEcontas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("nboREC");
    d.legenda = QStringLiteral("orçamento receita");
    d.rotulo = QStringLiteral("Orçamento da Receita PCASP");
    d.relacaoAssinatura = QStringLiteral("Orçamento Receita");

    // The whole exercise's forecast, whatever the period: the first source
    // of each forecast by key and its nature's court code.
    const QString tabelas = QStringLiteral(
        "ORCAMENTORECEITA O JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = O.ORCORGAOUNIDADE");
    PasseConstrutorEcontas p;
    // The neutral condition provides a WHERE, so another condition can be joined to the statement
    // with AND.
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + tabelas + QStringLiteral(" WHERE 1 = 1");
    // A forecast may have several sources. The grouped subquery keeps the lowest PRECOD of each
    // before the source itself is joined; joining the source table directly would repeat the
    // forecast, and its amount, once per source. The left joins keep forecasts without a source or
    // a known nature.
    p.sqlDocumentos =
        QStringLiteral("SELECT O.ORCCOD, O.ORCPREVISAO, O.ORCNATUREZARECEITA, O.ORCTIPORECEITA, U.UNDTIPOADM, "
                       "U.UNDCODORGAOTCMPA, N.NATCOD_TCMPA, F.PREFONTERECURSO FROM ")
        + tabelas
        + QStringLiteral(" LEFT JOIN NATUREZARECEITA N ON N.NATCOD = O.ORCNATUREZARECEITA"
                         " LEFT JOIN (SELECT PREORCAMENTORECEITA, MIN(PRECOD) AS PRIMEIRA FROM PREVISAOFONTERECEITA"
                         " GROUP BY PREORCAMENTORECEITA) PF ON PF.PREORCAMENTORECEITA = O.ORCCOD"
                         " LEFT JOIN PREVISAOFONTERECEITA F ON F.PRECOD = PF.PRIMEIRA"
                         " WHERE O.ORCPREVISAO <> 0");
    p.orgaoDocumento = QStringLiteral("O.ORCORGAO");
    p.unidadeDocumento = QStringLiteral("O.ORCUNIDADE");
    p.ordemDocumentos = QStringLiteral(" ORDER BY O.ORCCOD");
    p.campoValor = QStringLiteral("ORCPREVISAO");

    // An ordinary forecast debits 52111000000 and credits 62110000000. A deduction debits
    // 62110000000 instead and credits 52112010100, so the accounts carry the direction and the
    // amount can go out unsigned.
    LinhaFixaEcontas debito;
    debito.colunas = {{QStringLiteral("COD_CONTA"), porNatureza("52111000000", "62110000000")},
                      {QStringLiteral("OPERACAO_CONTABIL"), fixo("D")}};
    LinhaFixaEcontas credito;
    credito.colunas = {{QStringLiteral("COD_CONTA"), porNatureza("62110000000", "52112010100")},
                       {QStringLiteral("OPERACAO_CONTABIL"), fixo("C")}};
    p.linhasFixas = {debito, credito};
    p.colunas = {
        {QStringLiteral("DATA_LANCAMENTO"), pela(inicioExercicio)},
        {QStringLiteral("COD_EVENTO"), porNatureza("1100", "1101")},
        {QStringLiteral("COD_HISTORICO_PADRAO"), porNatureza("11000", "11001")},
        {QStringLiteral("BRANCO2"), porNatureza("Orçamento da Receita PCASP", "Orçamento da Receita FUNDEB")},
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"),
         fixo("Pelo registro da receita orçada aprovada pela Lei Orçamentária Anual")},
        {QStringLiteral("ESFERA_ORCAMENTARIA"),
         pela([](const FonteLinhaEcontas &f) {
             // A revenue type of 2 or more gives "20"; 0 and 1 give "10".
             return f.documento.valor(QStringLiteral("ORCTIPORECEITA")).toInt() > 1 ? QStringLiteral("20")
                                                                                     : QStringLiteral("10");
         })},
        {QStringLiteral("TIPO_ADMINISTRACAO"), campo("UNDTIPOADM")},
        {QStringLiteral("COD_FONTE_RECURSO"),
         pela([](const FonteLinhaEcontas &f) { return FonteRecursoEcontas(texto(f, "PREFONTERECURSO")); })},
        {QStringLiteral("CLASS_REC_DESP"), pela([](const FonteLinhaEcontas &f) {
             // A court code shorter than ten characters, an empty one included, is not used; the
             // first ten characters of the forecast's own nature take its place.
             const QString tcmpa = texto(f, "NATCOD_TCMPA");
             return tcmpa.size() < 10 ? texto(f, "ORCNATUREZARECEITA").left(10) : tcmpa;
         })},
    };
    ColunasSemClassificacaoEcontas(p.colunas);
    ColunasSemDocumentoEcontas(p.colunas);
    // A deduction forecast as -1500.00 books 1500.00 in both rows, since the accounts already show
    // which way it goes.
    valorEm(p.colunas, [](const FonteLinhaEcontas &f) { return absoluto(valor(f, "ORCPREVISAO")); });

    // The lot row heads the pair: the amount with its sign in VELOTESTE.
    p.lote = PosicaoLoteEcontas::Primeiro;
    // valorEm is not used for this row because it would put the unsigned amount into VELOTESTE as
    // well.
    p.colunasLote = {{QStringLiteral("COD_EVENTO"), porNatureza("1100", "1101")},
                     {QStringLiteral("DATA_LANCAMENTO"), pela(inicioExercicio)},
                     {QStringLiteral("VALOR"), pela([](const FonteLinhaEcontas &f) {
                          return ValorTextoEcontas(absoluto(valor(f, "ORCPREVISAO")));
                      })}};

    d.passes = {p};
    d.prefixo = QStringLiteral("2ORE");
    d.digitos = 4;
    d.loteAntes2021 = false;
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.tratamento100.politica = PoliticaInsercaoEcontas::RegistradaExcetoChaves;
    d.tratamento100.tabela = QStringLiteral("R-100");
    d.tratamento100.relacao = QStringLiteral("orçamento receita");
    d.tratamento100.ocorrencia1 = QStringLiteral("CLASS_REC_DESP");
    d.tratamento100.ocorrencia2 = QStringLiteral("CLASS_REC_DESP");
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    return d;
}

// --- Additional credits -----------------------------------------------------------

namespace {

// The source of a supplementary or extraordinary credit's funds: the first
// amount above zero of annulment, credit operations, surplus and excess.
enum class FonteCreditoEcontas { Anulacao, Operacao, Superavit, Excesso, Nenhuma };

// The order of the tests decides when a detail has several sources: with 100.00 from annulment and
// 50.00 from surplus the answer is Anulacao. Amounts of zero or below are passed over.
FonteCreditoEcontas fonteCredito(const FonteLinhaEcontas &f)
{
    if (valor(f, "CADANULACAO") > Currency())
        return FonteCreditoEcontas::Anulacao;
    if (valor(f, "CADCREDITO") > Currency())
        return FonteCreditoEcontas::Operacao;
    if (valor(f, "CADSUPERAVIT") > Currency())
        return FonteCreditoEcontas::Superavit;
    if (valor(f, "CADEXCESSO") > Currency())
        return FonteCreditoEcontas::Excesso;
    return FonteCreditoEcontas::Nenhuma;
}

// A credit detail's case: its event, history and the accounts of its four rows.
struct CasoCreditoEcontas {
    QString evento;
    QString historico;
    // By position: entries 0 and 1 are debited and entries 2 and 3 credited by the row loop in
    // CreditoAdicionalEcontas, so the order inside each case matters.
    std::array<QString, 4> contas;
};

// Kinds "A" and "E" have one fixed case each and do not look at the source. "S" and "X" take their
// account and history from the source's line in the table. An empty result means that the detail
// cannot be booked, and the pass below refuses it.
std::optional<CasoCreditoEcontas> casoCredito(const FonteLinhaEcontas &f)
{
    const QString tipo = texto(f, "CADTIPO").trimmed();
    if (tipo == QLatin1String("A"))
        return CasoCreditoEcontas{QStringLiteral("2004"), QStringLiteral("20012"),
                                  {QStringLiteral("62211000000"), QStringLiteral("52213990000"),
                                   QStringLiteral("52219040000"), QStringLiteral("52213090000")}};
    // Each account stands twice because the row loop makes four rows in each case, two per side.
    if (tipo == QLatin1String("E"))
        return CasoCreditoEcontas{QStringLiteral("2003"), QStringLiteral("20011"),
                                  {QStringLiteral("52212030100"), QStringLiteral("52212030100"),
                                   QStringLiteral("62211000000"), QStringLiteral("62211000000")}};
    const bool suplementar = tipo == QLatin1String("S");
    // Any kind besides the four known ones, a blank one included, has no case.
    if (!suplementar && tipo != QLatin1String("X"))
        return std::nullopt;
    struct Fonte {
        const char *conta, *suplementar, *extraordinario;
    };
    // The lines follow the order of FonteCreditoEcontas, which is used as the index below. A new
    // source needs its line at the same position, ahead of Nenhuma.
    static constexpr std::array<Fonte, 4> fontes = {Fonte{"52213030000", "20003", "20008"},
                                                    Fonte{"52213040000", "20004", "20009"},
                                                    Fonte{"52213010000", "20001", "20006"},
                                                    Fonte{"52213020000", "20002", "20007"}};
    const FonteCreditoEcontas fonte = fonteCredito(f);
    // Must come before the table is read: Nenhuma is 4, one past the last line.
    if (fonte == FonteCreditoEcontas::Nenhuma)
        return std::nullopt;
    const Fonte &linha = fontes[size_t(fonte)];
    const QString conta = QString::fromLatin1(linha.conta);
    // A supplementary credit from surplus gives event 2001, history 20001, two debits of
    // 52213010000 and credits of 62211000000 and 52213990000. An extraordinary one from excess
    // gives 2002, 20007, two debits of 52213020000 and two credits of 62211000000.
    CasoCreditoEcontas caso{suplementar ? QStringLiteral("2001") : QStringLiteral("2002"),
                            QString::fromLatin1(suplementar ? linha.suplementar : linha.extraordinario),
                            {conta, conta, QStringLiteral("62211000000"),
                             suplementar ? QStringLiteral("52213990000") : QStringLiteral("62211000000")}};
    // A supplementary credit by credit operations debits its first row elsewhere.
    if (suplementar && fonte == FonteCreditoEcontas::Operacao)
        caso.contas[0] = QStringLiteral("52212040000");
    // With the exception above, a supplementary credit by operations debits 52212040000 and
    // 52213040000, while an extraordinary one keeps 52213040000 twice.
    return caso;
}

// Works the case out again from the document for each column, which keeps the rules independent of
// each other; the result is the same each time because it depends on the document alone.
QString doCaso(const FonteLinhaEcontas &f, const std::function<QString(const CasoCreditoEcontas &)> &parte)
{
    const auto caso = casoCredito(f);
    return caso ? parte(*caso) : QString();
}

}

// Each detail of a decree is a document of its own, with a lot row and four rows chosen by
// casoCredito. Details that are reallocations are kept out of the query and summed up per decree
// after the passes.
DescricaoConstrutorEcontas CreditoAdicionalEcontas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("nbac");
    d.legenda = QStringLiteral(" Reg100 Abertura de Crédito");
    d.rotulo = QStringLiteral("Abertura de Crédito ");
    d.relacaoAssinatura = QStringLiteral("Ordenador");

    const QString tabelas = QStringLiteral(
        "CREDITOADICIONALDETALHE T JOIN CREDITOADICIONAL R ON R.CRACOD = T.CADCREDITOADICIONAL"
        " JOIN DOTACOES D ON D.DOTREDUZIDO = T.CADDOTACAO"
        " JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = D.DOTCODORGAO AND U.UNDCODIGO = D.DOTCODUNIDADE"
        " JOIN PROGRAMAS P ON P.PROCODIGO = D.DOTCODPROGRAMA"
        " JOIN PROJETOSATIVIDADES J ON J.PRJNUMIDENT = D.DOTNUMIDENT");
    // A reallocation ("W") is a detail of the decree but no credit opened:
    // the file leaves it out, with one warning per decree of its amount.
    const QString filtro = QStringLiteral(
        " WHERE R.CRADATADECRETO BETWEEN :DTI AND :DTF AND T.CADTIPO IS DISTINCT FROM 'W'");
    // The table list is captured by value because this runs after the function that builds the
    // description has returned.
    d.aposPasses = [tabelas](ContextoEcontas &ctx, platform::Database &db) {
        QString sql = QStringLiteral("SELECT R.CRACOD, R.CRANUMERODECRETO, SUM(T.CADVALOR) AS VALOR FROM ") + tabelas
                      + QStringLiteral(" WHERE R.CRADATADECRETO BETWEEN :DTI AND :DTF AND T.CADTIPO = 'W'");
        platform::Params p{{QStringLiteral("DTI"), ctx.DataInicial}, {QStringLiteral("DTF"), ctx.DataFinal}};
        // In a run for one unit the warning covers that unit's appropriations. EXISTS is used so
        // that a budget unit linked more than once does not multiply the summed amounts, as a join
        // would.
        if (!ctx.controles.consolidada) {
            sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM UND_ORC_UND_GES G WHERE G.UOGORGAO = D.DOTCODORGAO "
                                  "AND G.UOGUNIDADE = D.DOTCODUNIDADE AND G.UOGUNIDADEGESTORA = :UG)");
            // Bound here because the statement holds :UG in this branch alone.
            p.push_back({QStringLiteral("UG"), ctx.CodigoUG});
        }
        // The grouping is appended last, since the optional unit condition still belongs to the
        // WHERE.
        platform::Query q = db.query(sql + QStringLiteral(" GROUP BY R.CRACOD, R.CRANUMERODECRETO ORDER BY R.CRACOD"));
        q.bind(p).exec();
        while (q.next()) {
            // A decree without a number is identified in the warning by its key, CRACOD.
            const QString numero = q.text(QStringLiteral("CRANUMERODECRETO")).trimmed();
            GravaErroSimEcontas(db, ctx, QStringLiteral("Aviso"), QStringLiteral("Abertura de Crédito"),
                                QStringLiteral("Remanejamento"), QStringLiteral("Decreto"),
                                QStringLiteral("Remanejamento não enviado ao e-Contas"),
                                numero.isEmpty() ? q.text(QStringLiteral("CRACOD")).trimmed() : numero,
                                q.money(QStringLiteral("VALOR")).formatBr(), 0);
        }
    };
    PasseConstrutorEcontas p;
    // IS DISTINCT FROM in the filter also keeps details whose CADTIPO is null; a plain <> 'W'
    // would drop them without a trace, while here they reach the refusal and its finding.
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + tabelas + filtro;
    // The appropriation's element gives the class through the frame's look-up.
    p.sqlDocumentos = QStringLiteral(
                          "SELECT T.CADCOD, T.CADTIPO, T.CADVALOR, T.CADANULACAO, T.CADCREDITO, T.CADSUPERAVIT, "
                          "T.CADEXCESSO, R.CRACOD, R.CRADATADECRETO, D.DOTREDUZIDO, D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, "
                          "D.DOTCODPROGRAMA, D.DOTCODTIPO, D.DOTCODPROJETO, D.DOTELEMENTO AS EMPNATUREZA, P.PRONOME, "
                          "J.PRJNOME, U.UNDTIPOADM, U.UNDCODORGAOTCMPA FROM ")
                      + tabelas + filtro;
    p.orgaoDocumento = QStringLiteral("D.DOTCODORGAO");
    p.unidadeDocumento = QStringLiteral("D.DOTCODUNIDADE");
    p.ordemDocumentos = QStringLiteral(" ORDER BY R.CRADATADECRETO, T.CADCOD");
    p.campoData = QStringLiteral("CRADATADECRETO");
    p.campoValor = QStringLiteral("CADVALOR");

    // A kind outside the table, or a supplementary or extraordinary credit
    // without source, gives no group.
    p.recusaDocumento = [](const FonteLinhaEcontas &f) { return !casoCredito(f).has_value(); };
    AchadoLinhaEcontas semCaso;
    // The finding copies the refusal rule, so it must be assigned after it; a refused document and
    // a reported one are then the same thing.
    semCaso.quando = p.recusaDocumento;
    semCaso.tabela = QStringLiteral("Abertura de Crédito");
    semCaso.relacao = QStringLiteral("Abertura de Crédito");
    semCaso.campo = QStringLiteral("Tipo");
    semCaso.erro = QStringLiteral("Crédito sem tipo ou fonte de recurso");
    semCaso.ocorrencia1 = [](const FonteLinhaEcontas &f) { return texto(f, "CRACOD"); };
    p.achadosDocumento = {semCaso};

    // Row i takes account i of the case, the first two as debits and the last two as credits. The
    // index is captured by value, since the loop variable is gone when the rules run.
    for (size_t i = 0; i < 4; ++i) {
        LinhaFixaEcontas linha;
        linha.colunas = {{QStringLiteral("COD_CONTA"), pela([i](const FonteLinhaEcontas &f) {
                              return doCaso(f, [i](const CasoCreditoEcontas &c) { return c.contas[i]; });
                          })},
                         {QStringLiteral("OPERACAO_CONTABIL"), fixo(i < 2 ? "D" : "C")}};
        p.linhasFixas.push_back(linha);
    }
    // Shared by the four rows and the lot row, so the whole group carries one event.
    const auto evento = pela([](const FonteLinhaEcontas &f) {
        return doCaso(f, [](const CasoCreditoEcontas &c) { return c.evento; });
    });
    p.colunas = {{QStringLiteral("COD_EVENTO"), evento},
                 {QStringLiteral("COD_HISTORICO_PADRAO"), pela([](const FonteLinhaEcontas &f) {
                      return doCaso(f, [](const CasoCreditoEcontas &c) { return c.historico; });
                  })},
                 {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), fixo("Valor do Crédito Adicional Aberto")}};
    ColunasSemDocumentoEcontas(p.colunas);
    p.tabelaOrdenador = QStringLiteral("Abertura de Crédito");
    p.lote = PosicaoLoteEcontas::Primeiro;
    // Two rows stand on each side, so twice the detail's amount is the total of one side: 500.00
    // gives a lot of 1000.00.
    p.fatorLote = 2;
    p.colunasLote = {{QStringLiteral("COD_EVENTO"), evento}};
    p.passoFinal = 1;

    d.passes = {p};
    d.prefixo = QStringLiteral("3ACA");
    d.digitos = 4;
    d.loteAntes2021 = false;
    d.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    d.procuraContador = false;
    d.assinaturaPorLinha = true;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    return d;
}

// Number and digit are joined before the cut to fifteen characters: "12345678" and "9" give
// "123456789". The replacement text stands in for exactly eight blanks and is eight characters
// long itself; an empty number or another count of blanks goes through unchanged.
QString NumeroTransacaoEcontas(const RegistroEcontas &movimento)
{
    const QString numero =
        (movimento.texto(QStringLiteral("MBANUMDOCUMENTO")) + movimento.texto(QStringLiteral("MBADIGITO"))).left(15);
    return numero == QLatin1String("        ") ? QStringLiteral("semdoc  ") : numero;
}

// --- Remains to pay ---------------------------------------------------------------

ElementoRestosEcontas ElementoRestosPagarEcontas(const QString &elemento, int exercicio)
{
    struct Linha {
        const char *elemento, *historico;
    };
    // This table changes the history alone. Element "30" gets 27001 but keeps the default event
    // 2700 and account 21321029900.
    static constexpr std::array<Linha, 8> historicos = {Linha{"30", "27001"}, Linha{"36", "27004"},
                                                        Linha{"39", "27004"}, Linha{"50", "27002"},
                                                        Linha{"51", "27003"}, Linha{"11", "27023"},
                                                        Linha{"04", "27025"}, Linha{"13", "27044"}};
    // The answer for an element that neither the table nor the cases below know: "52" gives 2700,
    // 27005 and 21321029900.
    ElementoRestosEcontas r{QStringLiteral("2700"), QStringLiteral("27005"), QStringLiteral("21321029900")};
    for (const Linha &l : historicos)
        if (elemento == QLatin1String(l.elemento))
            r.historico = QString::fromLatin1(l.historico);
    // These elements change event and account on top of the history from the table: "11" ends as
    // 2703, 27023 and 21111010100.
    if (elemento == QLatin1String("11") || elemento == QLatin1String("04")) {
        r.evento = QStringLiteral("2703");
        r.conta = QStringLiteral("21111010100");
    } else if (elemento == QLatin1String("13")) {
        r.evento = QStringLiteral("2703");
        // The account of element "13" depends on the exercise of the run: 21122020000 up to 2021
        // and 21143010100 from 2022 on.
        r.conta = exercicio < 2022 ? QStringLiteral("21122020000") : QStringLiteral("21143010100");
    }
    return r;
}

namespace {

// The element is the fifth and sixth characters of the nature: "33903900" gives "39" and so
// history 27004. A nature of four characters or fewer gives an empty element and the default
// entry.
ElementoRestosEcontas elementoRestos(const FonteLinhaEcontas &f)
{
    return ElementoRestosPagarEcontas(texto(f, "RPENATUREZA").mid(4, 2), f.ctx.controles.exercicio);
}

// The class of a remains-to-pay commitment: its nature's court code, else the
// nature and "00".
QString classeRestos(const FonteLinhaEcontas &f)
{
    // Null covers a nature without a court code as well as one not found by the left join. With
    // NATCOD "33903900" the class is "3390390000".
    if (nulo(f, "NATCOD_TCMPA"))
        return texto(f, "NATCOD") + QStringLiteral("00");
    return texto(f, "NATCOD_TCMPA");
}

const QString TabelasRestos = QStringLiteral(
    " JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = R.RPEORGAOATUAL AND U.UNDCODIGO = R.RPEUNIDADEATUAL"
    " LEFT JOIN NATUREZADESPESA N ON N.NATCOD = R.RPENATUREZA");
const QString CamposRestos = QStringLiteral(
    "R.RPECOD, R.RPENUMERO, R.RPEEXERCICIO, R.RPEFUNCAO, R.RPESUBFUNCAO, R.RPEPROGRAMA, R.RPEPA, R.RPENATUREZA, "
    "U.UNDTIPOADM, U.UNDCODORGAOTCMPA, N.NATCOD, N.NATCOD_TCMPA");

// The counterpart of PasseDespesaEcontas for remains to pay: the table list must define alias R,
// and U and N are taken by the shared joins. The three columns set here are common to its passes,
// so callers must append to p.colunas and not assign it anew.
PasseConstrutorEcontas passeRestos(const QString &documentos, const QString &campos, const QString &filtro,
                                   const QString &ordem)
{
    PasseConstrutorEcontas p;
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + documentos + TabelasRestos + QStringLiteral(" WHERE ") + filtro;
    p.sqlDocumentos = QStringLiteral("SELECT ") + campos + QStringLiteral(", ") + CamposRestos + QStringLiteral(" FROM ")
                      + documentos + TabelasRestos + QStringLiteral(" WHERE ") + filtro;
    p.orgaoDocumento = QStringLiteral("R.RPEORGAOATUAL");
    p.unidadeDocumento = QStringLiteral("R.RPEUNIDADEATUAL");
    p.ordemDocumentos = QStringLiteral(" ORDER BY ") + ordem;
    p.colunas = {{QStringLiteral("CLASS_REC_DESP"), pela(classeRestos)},
                 {QStringLiteral("MODALIDADE_EMPENHO"), fixo("0")},
                 {QStringLiteral("COD_FONTE_RECURSO"), fixo("0000000000")}};
    return p;
}

// The payments of the period with the creditor, the amounts withheld from
// them and their first bank movement.
const QString PagamentosRestos = QStringLiteral(
    "RPPAGAMENTO G JOIN RPEMPENHO R ON R.RPECOD = G.RPGRPEMPENHO JOIN PESSOA Q ON Q.PESCOD = R.RPEPESSOA");
// The withheld total is read by subqueries, so several withholdings do not repeat the payment.
// Each sum has its own COALESCE because adding a null would make the total null: 30.00 in the
// first and nothing in the second gives 30.00.
const QString CamposPagamentoRestos = QStringLiteral(
    "G.RPGCOD, G.RPGDATA, G.RPGVALOR, G.RPGDOC, G.RPGHISTORICO, Q.PESTIPO, Q.PESCPF, Q.PESCNPJ, Q.PESNOME, "
    "COALESCE((SELECT SUM(X.MOEVALOR) FROM MOVIMENTO_EXTRA X WHERE X.MOERPPAGAMENTO = G.RPGCOD), 0)"
    " + COALESCE((SELECT SUM(O.REOVALOR) FROM RECEITA_ORC O WHERE O.REORPPAGAMENTO = G.RPGCOD), 0) AS RETIDO");

// data names the result column that fills DATA_NOTA, so reversals can give their own date. The
// rule keeps the pointer for later, which calls for a string literal.
void colunasPagamentoRestos(ColunasEcontas &c, const char *data = "RPGDATA")
{
    c.emplace_back(QStringLiteral("DOC_CREDOR"), pela([](const FonteLinhaEcontas &f) {
                       return DocumentoCredorEcontas(f.documento.valor(QStringLiteral("PESTIPO")).toInt(),
                                                     texto(f, "PESCPF"), texto(f, "PESCNPJ"));
                   }));
    c.emplace_back(QStringLiteral("NOME_CREDOR"), pela([](const FonteLinhaEcontas &f) { return texto(f, "PESNOME").left(50); }));
    c.emplace_back(QStringLiteral("ESFERA_ORCAMENTARIA"), fixo("00"));
    c.emplace_back(QStringLiteral("TIPO_ADMINISTRACAO"), fixo("9"));
    ColunasSemClassificacaoEcontas(c);
    c.emplace_back(QStringLiteral("TIPO_DOC_PROCESSADO"), fixo("07"));
    c.emplace_back(QStringLiteral("TIPO_DOC_FISCAL"), fixo("09"));
    c.emplace_back(QStringLiteral("DATA_NOTA"), pela([data](const FonteLinhaEcontas &f) { return dataTexto(f, data); }));
    // Event and history are both derived from the commitment's element, so they stay consistent
    // with the account that the rows take from elementoRestos.
    c.emplace_back(QStringLiteral("COD_EVENTO"), pela([](const FonteLinhaEcontas &f) { return elementoRestos(f).evento; }));
    c.emplace_back(QStringLiteral("COD_HISTORICO_PADRAO"),
                   pela([](const FonteLinhaEcontas &f) { return elementoRestos(f).historico; }));
}

// The join given as movimento decides how many documents come out: a left join to the first
// movement gives one per payment, an inner join to the movements gives one per movement and none
// for a payment without any. Its columns may not be left empty, because a comma precedes them.
PasseConstrutorEcontas passePagamentoRestos(const QString &movimento, const QString &camposMovimento,
                                            const QString &ordem)
{
    PasseConstrutorEcontas p = passeRestos(PagamentosRestos + movimento,
                                           CamposPagamentoRestos + QStringLiteral(", ") + camposMovimento,
                                           QStringLiteral("G.RPGDATA BETWEEN :DTI AND :DTF"), ordem);
    p.campoData = QStringLiteral("RPGDATA");
    p.campoHistorico = QStringLiteral("RPGHISTORICO");
    p.campoDocumento = QStringLiteral("RPGDOC");
    colunasPagamentoRestos(p.colunas);
    return p;
}

// Type 1 is a processed balance and any other value counts as not processed. The pass must select
// RPSTIPO.
bool processado(const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("RPSTIPO")).toInt() == 1; }
// True for exactly one year back: in a run of 2021 for 2020, but not for 2019 or 2021.
bool exercicioAnterior(const FonteLinhaEcontas &f)
{
    return f.ctx.controles.exercicio - f.documento.valor(QStringLiteral("RPEEXERCICIO")).toInt() == 1;
}
// The mirror of the test above: in a run of 2021 it is true for 2022 alone.
bool exercicioSeguinte(const FonteLinhaEcontas &f)
{
    return f.documento.valor(QStringLiteral("RPEEXERCICIO")).toInt() - f.ctx.controles.exercicio == 1;
}
using ExercicioRestos = bool (*)(const FonteLinhaEcontas &);

// Section 1's case table: by processed or not and the exercise of the balance
// (the year before the run's, or with seguinte the year after it).
ValorColunaEcontas porSaldo(ExercicioRestos recente, const char *processadoAnterior, const char *processadoAntigo,
                            const char *naoAnterior, const char *naoAntigo)
{
    // In a run of 2021 with the ordinary test, a processed balance of 2020 takes the first text
    // and one of 2018 the second; unprocessed ones take the third and fourth in the same way. The
    // captured pointers must be literals, since the rule runs later.
    return pela([=](const FonteLinhaEcontas &f) {
        const bool anterior = recente(f);
        return QString::fromLatin1(processado(f) ? (anterior ? processadoAnterior : processadoAntigo)
                                                 : (anterior ? naoAnterior : naoAntigo));
    });
}

// Opens the balances, one document per row of RPEMPENHOSALDO, so a commitment with a processed and
// an unprocessed balance gives two. There is no period condition; whether the pass runs at all is
// decided by p.ativo. Programme and project are left-joined and may be missing.
PasseConstrutorEcontas saldosRestos(bool seguinte = false)
{
    const ExercicioRestos recente = seguinte ? exercicioSeguinte : exercicioAnterior;
    PasseConstrutorEcontas p = passeRestos(
        QStringLiteral("RPEMPENHO R JOIN RPEMPENHOSALDO S ON S.RPSRPEMPENHO = R.RPECOD"
                       " LEFT JOIN PROGRAMAS P ON P.PROCODIGO = R.RPEPROGRAMA"
                       " LEFT JOIN PROJETOSATIVIDADES J ON J.PRJNUMIDENT = R.RPEPA"),
        QStringLiteral("S.RPSTIPO, S.RPSVALOR, R.RPEPESSOA AS EMPPESSOA, P.PRONOME, J.PRJNOME"), QStringLiteral("1 = 1"),
        QStringLiteral("R.RPECOD, S.RPSTIPO"));
    // January of 2020 has its remains opened by the competence's opening
    // rows ("Saldo2020"), which book them once.
    p.ativo = [](const ContextoEcontas &c) {
        // The first three characters decide: "101" runs in 2021 but not in 2020, "999" runs in
        // either, and another period skips the pass.
        const QString competencia = c.controles.periodoMensal.left(3);
        return (competencia == QLatin1String("101") && c.controles.exercicio != 2020)
               || competencia == QLatin1String("999");
    };
    p.passo = 2;
    p.prefixo = QStringLiteral("RPI");
    p.tratamento100 = TratamentoInsercaoEcontas{};   // a refused balance row ends the run
    p.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    p.campoValor = QStringLiteral("RPSVALOR");
    p.campoDocumento = QStringLiteral("RPENUMERO");
    p.campoExibido = QString();
    p.relacaoOrdenador = QStringLiteral("Saldos");
    p.relacaoContador = QStringLiteral("Saldos");
    // One rule fills both text columns below, so they cannot differ.
    const auto inscricao = pela([](const FonteLinhaEcontas &f) {
        return processado(f) ? QStringLiteral("Inscrição de Restos a Pagar Processado")
                             : QStringLiteral("Inscrição de Restos a Pagar Não Processado");
    });
    const auto subfuncao = [](const FonteLinhaEcontas &f) { return texto(f, "RPESUBFUNCAO"); };
    // Inserted at the end so that the columns from passeRestos stay. The rows are dated by the
    // run's first day, as the query selects no date. RPEPA is split by position: "2045" gives "2"
    // as the code and "045" as the number.
    p.colunas.insert(p.colunas.end(), {
        {QStringLiteral("DATA_LANCAMENTO"), pela([](const FonteLinhaEcontas &f) { return DataTextoEcontas(f.ctx.DataInicial); })},
        {QStringLiteral("COD_EVENTO"), porSaldo(recente, "4205", "4204", "4201", "4200")},
        {QStringLiteral("COD_HISTORICO_PADRAO"), porSaldo(recente, "41025", "41024", "41021", "41020")},
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), inscricao},
        {QStringLiteral("BRANCO2"), inscricao},
        {QStringLiteral("ESFERA_ORCAMENTARIA"),
         pela([subfuncao](const FonteLinhaEcontas &f) { return EsferaOrcamentariaEcontas(subfuncao(f)); })},
        {QStringLiteral("TIPO_ADMINISTRACAO"), pela([subfuncao](const FonteLinhaEcontas &f) {
             return TipoAdministracaoEcontas(subfuncao(f), texto(f, "UNDTIPOADM"));
         })},
        {QStringLiteral("COD_FUNCAO"), campo("RPEFUNCAO")},
        {QStringLiteral("COD_SUBFUNCAO"), campo("RPESUBFUNCAO")},
        {QStringLiteral("COD_PROGRAMA"), campo("RPEPROGRAMA")},
        {QStringLiteral("DESC_PROGRAMA"), campo("PRONOME")},
        {QStringLiteral("COD_PROJETO_ATIVIDADE"), pela([](const FonteLinhaEcontas &f) { return texto(f, "RPEPA").left(1); })},
        {QStringLiteral("NUM_PROJETO_ATIVIDADE"), pela([](const FonteLinhaEcontas &f) { return texto(f, "RPEPA").mid(1, 3); })},
        {QStringLiteral("DESC_PROJETO_ATIVIDADE"), campo("PRJNOME")},
        {QStringLiteral("TIPO_DOC_PROCESSADO"), fixo("00")},
        {QStringLiteral("REG000"), pela([](const FonteLinhaEcontas &f) { return f.ctx.controles.periodoMensal.left(3); })},
    });
    // The credited account depends only on whether the balance is processed, so the recent and
    // older texts are equal.
    LinhaFixaEcontas inscrita;
    inscrita.colunas = {{QStringLiteral("COD_CONTA"), porSaldo(recente, "63210000000", "63210000000", "63110000000", "63110000000")},
                        {QStringLiteral("OPERACAO_CONTABIL"), fixo("C")}};
    // The debited account also depends on the age. In a run of 2021 an unprocessed balance of 2019
    // debits 53120000000 and credits 63110000000 under event 4200.
    LinhaFixaEcontas controle;
    controle.colunas = {{QStringLiteral("COD_CONTA"), porSaldo(recente, "53210000000", "53220000000", "53110000000", "53120000000")},
                        {QStringLiteral("OPERACAO_CONTABIL"), fixo("D")}};
    p.linhasFixas = {inscrita, controle};
    p.lote = PosicaoLoteEcontas::Ultimo;
    return p;
}

// The payment's first bank movement with its account, for the transaction
// columns of section 2 and the unit check.
const QString PrimeiroMovimentoRestos = QStringLiteral(
    " LEFT JOIN MOV_BANCO M ON M.MBACOD = (SELECT FIRST 1 B.MBACOD FROM MOV_BANCO B WHERE B.MBARPPAGAMENTO = G.RPGCOD "
    "ORDER BY B.MBARPPAGAMENTO, B.MBACOD)"
    " LEFT JOIN CONTA K ON K.CONCOD = M.MBACONTACREDITO");

// The payment's first credit movement as the transaction: its document type
// (1, 2 or 3; a transfer "9" or any other "0") and number, nothing without a
// movement or for a transfer.
void colunasTransacaoRestos(ColunasEcontas &c)
{
    c.emplace_back(QStringLiteral("TIPO_TRANSACAO"), pela([](const FonteLinhaEcontas &f) {
                       const QString tipo = texto(f, "MBATIPDOCUMENTO").trimmed();
                       if (nulo(f, "MBACOD") || tipo == QLatin1String("9"))
                           return QStringLiteral("0");
                       return tipo == QLatin1String("1") || tipo == QLatin1String("2") || tipo == QLatin1String("3")
                                  ? tipo
                                  : QStringLiteral("0");
                   }));
    c.emplace_back(QStringLiteral("NUM_TRANSACAO"), pela([](const FonteLinhaEcontas &f) {
                       if (nulo(f, "MBACOD") || texto(f, "MBATIPDOCUMENTO").trimmed() == QLatin1String("9"))
                           return QStringLiteral(" ");
                       // Number and digit go out whole, without the cut and the "semdoc" text that
                       // NumeroTransacaoEcontas applies.
                       return texto(f, "MBANUMDOCUMENTO") + texto(f, "MBADIGITO");
                   }));
}

// Shared by payments and their reversals; each decides where to attach it. The pass must left-join
// the movement and select MBACOD, or the condition could not come true.
AchadoLinhaEcontas semMovimentoRestos()
{
    AchadoLinhaEcontas a;
    a.quando = [](const FonteLinhaEcontas &f) { return nulo(f, "MBACOD"); };
    a.tabela = QStringLiteral("Pagamento Restos a Pagar");
    a.relacao = QStringLiteral("Pagamento Restos a Pagar");
    a.erro = QStringLiteral("Pagamento sem lançamento bancário");
    a.ocorrencia1 = [](const FonteLinhaEcontas &f) { return texto(f, "RPGDOC"); };
    a.ocorrencia2 = [](const FonteLinhaEcontas &f) { return texto(f, "RPGCOD"); };
    return a;
}

// Per payment, the account of the element is debited with the net amount and the control pair is
// added, followed by the lot row. The key given here is used again by financeiroRestos.
PasseConstrutorEcontas pagamentosRestos()
{
    // The movement is optional: a payment without one is still booked, and the finding below
    // reports it.
    PasseConstrutorEcontas p = passePagamentoRestos(
        PrimeiroMovimentoRestos,
        QStringLiteral("M.MBACOD, M.MBACONTACREDITO, M.MBATIPDOCUMENTO, M.MBANUMDOCUMENTO, M.MBADIGITO, K.CONUNIDADEGESTORA"),
        QStringLiteral("G.RPGDATA, G.RPGCOD"));
    p.passo = 1;
    p.legenda = QStringLiteral(" Reg100 Pagamentos de Despesa restos a Pagar");
    p.reiniciaLote = true;
    p.prefixo = QStringLiteral("RPG");
    p.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    p.campoValor = QStringLiteral("RPGVALOR");
    p.campoExibido = QString();
    p.relacaoOrdenador = QStringLiteral("Restos a Pagar");
    p.relacaoContador = QStringLiteral("Restos a Pagar");
    p.colunas.insert(p.colunas.end(),
                     {{QStringLiteral("BRANCO2"), fixo("Pagamento de Restos a Pagar")}});
    colunasTransacaoRestos(p.colunas);
    LinhaFixaEcontas liquida;
    liquida.colunas = {{QStringLiteral("COD_CONTA"), pela([](const FonteLinhaEcontas &f) { return elementoRestos(f).conta; })},
                       {QStringLiteral("OPERACAO_CONTABIL"), fixo("D")}};
    // A payment of 1000.00 with 100.00 withheld debits 900.00 here. The other 100.00 reaches the
    // same account through the passivo row of financeiroRestos.
    valorEm(liquida.colunas,
            [](const FonteLinhaEcontas &f) { return valor(f, "RPGVALOR") - valor(f, "RETIDO"); });
    // This row and the next have no amount rule of their own; the pass's amount field is RPGVALOR,
    // the whole payment with what was withheld.
    LinhaFixaEcontas pago;
    pago.colunas = {{QStringLiteral("COD_CONTA"), fixo("63210000000")}, {QStringLiteral("OPERACAO_CONTABIL"), fixo("D")}};
    LinhaFixaEcontas baixado;
    baixado.colunas = {{QStringLiteral("COD_CONTA"), fixo("63220000000")}, {QStringLiteral("OPERACAO_CONTABIL"), fixo("C")}};
    p.linhasFixas = {liquida, pago, baixado};

    AchadoLinhaEcontas semMovimento = semMovimentoRestos();
    AchadoLinhaEcontas outraUnidade;
    // A consolidated run mixes units, so the check is left out there. A null unit, as when there
    // is no movement or no account, is not reported here; the missing movement has its own
    // finding.
    outraUnidade.quando = [](const FonteLinhaEcontas &f) {
        return !f.ctx.controles.consolidada && !nulo(f, "CONUNIDADEGESTORA")
               && f.documento.valor(QStringLiteral("CONUNIDADEGESTORA")).toInt() != f.ctx.CodigoUG;
    };
    outraUnidade.tabela = QStringLiteral("Pagamentos");
    outraUnidade.relacao = QStringLiteral("Contas");
    outraUnidade.campo = QStringLiteral("Conta Bancária");
    outraUnidade.erro = QStringLiteral("Conta Bancária Informada Peretence a Outra Unidade Gestora");
    outraUnidade.ocorrencia1 = [](const FonteLinhaEcontas &f) { return texto(f, "MBACONTACREDITO"); };
    outraUnidade.ocorrencia2 = [](const FonteLinhaEcontas &f) { return texto(f, "RPGDOC"); };
    p.achadosDocumento = {semMovimento, outraUnidade};

    p.lote = PosicaoLoteEcontas::Ultimo;
    p.fatorLote = 2;
    return p;
}

// Every bank movement of the payment with its credited account and agency.
const QString MovimentosRestos = QStringLiteral(
    " JOIN MOV_BANCO M ON M.MBARPPAGAMENTO = G.RPGCOD"
    " LEFT JOIN CONTA K ON K.CONCOD = M.MBACONTACREDITO"
    " LEFT JOIN AGENCIA AG ON AG.AGECOD = K.CONAGENCIA");
// Ends in a comma because both users append window-function columns to it; it cannot close a
// select list by itself.
const QString CamposMovimentosRestos = QStringLiteral(
    "M.MBACOD, M.MBAVALOR, M.MBANUMDOCUMENTO, M.MBADIGITO, K.CONCOD, K.CONTIPO, K.CONPCASP, "
    "K.CONNUMERO, K.CONDV, AG.AGEBANCO, AG.AGENUMERO, AG.AGEDV, ");

// The transaction of a movement's row: a transfer from a bank account (2) and
// the movement's document, nothing without an account.
ValorColunaEcontas tipoMovimentoRestos()
{
    return pela([](const FonteLinhaEcontas &f) { return nulo(f, "CONCOD") ? QStringLiteral("0") : QStringLiteral("2"); });
}
ValorColunaEcontas numeroMovimentoRestos()
{
    // A movement can exist while its credited account does not, so the test is on CONCOD and not
    // on MBACOD.
    return pela([](const FonteLinhaEcontas &f) { return nulo(f, "CONCOD") ? QStringLiteral(" ") : numeroTransacao(f); });
}

// A pass over the bank movements of remains-to-pay payments, each under the
// key an earlier pass gave the document of the field, its rows numbered after
// their advance.
void passeBancoRestos(PasseConstrutorEcontas &p, const char *chave)
{
    p.passo = 1;
    p.legenda = QStringLiteral(" Reg100 Pagamentos de Despesa restos a Pagar Financeiro");
    p.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    p.campoChaveAnterior = QString::fromLatin1(chave);
    p.campoValor = QStringLiteral("MBAVALOR");
    p.campoExibido = QString();
    p.tabelaOrdenador = QStringLiteral("Restos a Pagar");
    p.relacaoOrdenador = QStringLiteral("Ordenador");
    p.relacaoContador = QStringLiteral("Restos a Pagar");
    // The earlier pass already wrote the lot row of the group.
    p.lote = PosicaoLoteEcontas::Nenhum;
}

// Section 3: one document per bank movement of a payment, its movements one
// after the other; the withholding pair comes with the payment's first one.
PasseConstrutorEcontas financeiroRestos()
{
    // The movements are inner-joined, so a payment without any gives no document here.
    PasseConstrutorEcontas p = passePagamentoRestos(
        MovimentosRestos,
        CamposMovimentosRestos + QStringLiteral("ROW_NUMBER() OVER (PARTITION BY G.RPGCOD ORDER BY M.MBACOD) AS ORDEM_MOVIMENTO"),
        QStringLiteral("G.RPGDATA, G.RPGCOD, M.MBACOD"));
    passeBancoRestos(p, "RPGCOD");

    // No amount rule: the pass's amount field is MBAVALOR, the movement in full.
    LinhaFixaEcontas movimento;
    movimento.colunas = {{QStringLiteral("COD_CONTA"),
                          pela([](const FonteLinhaEcontas &f) { return contaComZeros(texto(f, "CONPCASP")); })},
                         {QStringLiteral("OPERACAO_CONTABIL"), fixo("C")},
                         {QStringLiteral("TIPO_TRANSACAO"), tipoMovimentoRestos()},
                         {QStringLiteral("NUM_TRANSACAO"), numeroMovimentoRestos()},
                         {QStringLiteral("BRANCO2"), fixo("Pagamento de Restos a Pagar Fin")}};
    // Unlike the reversals of ordinary payments, numbers stay unfilled here, type 1 accounts get
    // zeros and codes outside "11111" get a blank.
    colunasBanco(movimento.colunas, {false, {QStringLiteral("1111101")}, true, true});
    // RETIDO belongs to the payment and comes again with each of its movements, so the order
    // number lets it through once. With 100.00 withheld and movements of 600.00 and 300.00, the
    // first document books 600.00 and the pair of 100.00, the second just 300.00.
    const auto retencao = [](const FonteLinhaEcontas &f) {
        return valor(f, "RETIDO") > Currency() && f.documento.valor(QStringLiteral("ORDEM_MOVIMENTO")).toInt() == 1;
    };
    LinhaFixaEcontas caixa;
    caixa.quando = retencao;
    // Positions 2 and 3 are the transaction type and number in the list above, counted from zero;
    // inserting a column before them would copy the wrong rules.
    caixa.colunas = {{QStringLiteral("COD_CONTA"), fixo("11111010000")},
                     {QStringLiteral("OPERACAO_CONTABIL"), fixo("C")},
                     {QStringLiteral("TIPO_TRANSACAO"), movimento.colunas[2].second},
                     {QStringLiteral("NUM_TRANSACAO"), movimento.colunas[3].second},
                     {QStringLiteral("BANCO"), fixo("000")},
                     {QStringLiteral("AGENCIA"), fixo("0000000000")},
                     {QStringLiteral("CONTA_CORRENTE"), fixo("0000000000")},
                     {QStringLiteral("BRANCO2"), fixo("Pagamento Financeiro RP Ret")}};
    valorEm(caixa.colunas, [](const FonteLinhaEcontas &f) { return valor(f, "RETIDO"); });
    // Debits the part that the net row of pagamentosRestos leaves out, and balances the cash
    // credit above.
    LinhaFixaEcontas passivo;
    passivo.quando = retencao;
    passivo.colunas = {{QStringLiteral("COD_CONTA"), pela([](const FonteLinhaEcontas &f) { return elementoRestos(f).conta; })},
                       {QStringLiteral("OPERACAO_CONTABIL"), fixo("D")},
                       {QStringLiteral("BANCO"), fixo("")},
                       {QStringLiteral("AGENCIA"), fixo("")},
                       {QStringLiteral("CONTA_CORRENTE"), fixo("")},
                       {QStringLiteral("BRANCO2"), fixo("Pagamento RP Ret")}};
    valorEm(passivo.colunas, [](const FonteLinhaEcontas &f) { return valor(f, "RETIDO"); });
    p.linhasFixas = {movimento, caixa, passivo};
    return p;
}

}

// Makes the balance pass available outside this unnamed namespace. With true, the recent balances
// are those of the year after the run's.
PasseConstrutorEcontas SaldosRestosPagarEcontas(bool exercicioSeguinte)
{
    return saldosRestos(exercicioSeguinte);
}

// The balances come first and run just in the periods their own condition admits. The bank pass
// must follow the payment pass, because it looks up the key that pass gave each RPGCOD.
DescricaoConstrutorEcontas RestosPagarEcontas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("nbrp");
    d.legenda = QStringLiteral("100 Gerando Saldos Iniciais restos a pagar");
    d.rotulo = QStringLiteral("Pagamento de Restos a Pagar");
    d.relacaoAssinatura = QStringLiteral("Restos a Pagar");
    d.passes = {saldosRestos(), pagamentosRestos(), financeiroRestos()};
    // The balance pass keeps its own prefix "RPI"; the payment pass names this same one itself.
    d.prefixo = QStringLiteral("RPG");
    d.digitos = 5;
    d.passoInicial = false;
    d.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    d.verificaCredor.ativa = true;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    return d;
}

// --- Reversals of remains-to-pay payments ----------------------------------------

namespace {

// The reversal (A) of a payment (G) with its commitment, creditor and unit,
// the amounts withheld from the payment and the fields of the given bank
// movement (M).
PasseConstrutorEcontas passeEstornoRestos(const QString &movimento, const QString &camposMovimento, const QString &ordem)
{
    // Selection is by the date of the reversal, so the payment may lie in an earlier period. A
    // payment reversed twice comes twice. The commitment table has an RPECOD too, so the
    // reversal's key is renamed to ESTORNO to keep them apart.
    PasseConstrutorEcontas p = passeRestos(
        PagamentosRestos + QStringLiteral(" JOIN RPPAGAMENTOESTORNO A ON A.RPERPPAGAMENTO = G.RPGCOD") + movimento,
        QStringLiteral("A.RPECOD AS ESTORNO, A.RPEDATA AS DATA_ESTORNO, A.RPEVALOR AS VALOR_ESTORNO, ") + CamposPagamentoRestos
            + QStringLiteral(", ") + camposMovimento,
        QStringLiteral("A.RPEDATA BETWEEN :DTI AND :DTF"), ordem);
    p.campoData = QStringLiteral("DATA_ESTORNO");
    p.campoHistorico = QStringLiteral("RPGHISTORICO");
    p.campoDocumento = QStringLiteral("RPGDOC");
    p.campoExibido = QString();
    // Puts the reversal's date, not the payment's, into DATA_NOTA.
    colunasPagamentoRestos(p.colunas, "DATA_ESTORNO");
    p.colunas.emplace_back(QStringLiteral("CLASS_REC_DESP"), campo("NATCOD_TCMPA"));
    return p;
}

// Per reversal: the net amount back on the payable account and the control
// pair, then the lot row of twice the reversed amount.
PasseConstrutorEcontas estornosRestos()
{
    // The subquery considers only movements whose credited account has an agency. A null MBACOD
    // therefore also means a payment whose movements have no such account, and the finding below
    // covers that case too.
    PasseConstrutorEcontas p = passeEstornoRestos(
        QStringLiteral(" LEFT JOIN MOV_BANCO M ON M.MBACOD = (SELECT FIRST 1 B.MBACOD FROM MOV_BANCO B "
                       "JOIN CONTA BK ON BK.CONCOD = B.MBACONTACREDITO JOIN AGENCIA BA ON BA.AGECOD = BK.CONAGENCIA "
                       "WHERE B.MBARPPAGAMENTO = G.RPGCOD ORDER BY B.MBARPPAGAMENTO, B.MBACOD)"),
        QStringLiteral("M.MBACOD, M.MBATIPDOCUMENTO, M.MBANUMDOCUMENTO, M.MBADIGITO"),
        QStringLiteral("A.RPEDATA, A.RPECOD"));
    p.campoValor = QStringLiteral("VALOR_ESTORNO");
    colunasTransacaoRestos(p.colunas);
    LinhaFixaEcontas liquida;
    liquida.colunas = {{QStringLiteral("COD_CONTA"), pela([](const FonteLinhaEcontas &f) { return elementoRestos(f).conta; })},
                       {QStringLiteral("OPERACAO_CONTABIL"), fixo("C")},
                       {QStringLiteral("BRANCO2"), fixo("EST Pag RP Liq ")}};
    // Mirrors the net debit of pagamentosRestos: 1000.00 reversed with 100.00 withheld credits
    // 900.00.
    valorEm(liquida.colunas, [](const FonteLinhaEcontas &f) { return valor(f, "VALOR_ESTORNO") - valor(f, "RETIDO"); });
    // This row and the next use the control accounts of the payment with the sides exchanged, and
    // the pass's amount field is the full VALOR_ESTORNO.
    LinhaFixaEcontas pago;
    pago.colunas = {{QStringLiteral("COD_CONTA"), fixo("63210000000")},
                    {QStringLiteral("OPERACAO_CONTABIL"), fixo("C")},
                    {QStringLiteral("BRANCO2"), fixo("EST Pagamento RP")}};
    LinhaFixaEcontas baixado;
    baixado.colunas = {{QStringLiteral("COD_CONTA"), fixo("63220000000")},
                       {QStringLiteral("OPERACAO_CONTABIL"), fixo("D")},
                       {QStringLiteral("BRANCO2"), fixo("EST Pagamento RP")}};
    p.linhasFixas = {liquida, pago, baixado};
    AchadoLinhaEcontas semMovimento = semMovimentoRestos();
    semMovimento.cadaLinha = true;
    p.achados = {semMovimento};
    p.lote = PosicaoLoteEcontas::Ultimo;
    p.fatorLote = 2;
    return p;
}

// Per reversal and bank movement of its payment, read by payment: the money
// back on the bank account, and with the payment's first movement its
// withheld amount back in cash (not after a refused bank row). The bank rows
// of a reversal book, movement after movement, no more than its net amount
// (entry 1's); a movement past it gets no row.
PasseConstrutorEcontas bancoEstornosRestos()
{
    // Each reversal meets each movement of its payment: two reversals and three movements give six
    // documents. ORDEM_MOVIMENTO counts through the payment, so it is 1 once for its reversals
    // together, while MOVIDO_ATE starts again with each reversal.
    PasseConstrutorEcontas p = passeEstornoRestos(
        MovimentosRestos,
        CamposMovimentosRestos
            + QStringLiteral("ROW_NUMBER() OVER (PARTITION BY G.RPGCOD ORDER BY A.RPECOD, M.MBACOD) AS ORDEM_MOVIMENTO, "
                             "SUM(M.MBAVALOR) OVER (PARTITION BY A.RPECOD ORDER BY M.MBACOD) AS MOVIDO_ATE"),
        QStringLiteral("G.RPGCOD, A.RPECOD, M.MBACOD"));
    passeBancoRestos(p, "ESTORNO");
    // With 1000.00 reversed, 100.00 withheld and movements of 600.00, 500.00 and 200.00, the net
    // is 900.00. The first books 600.00, the second the remaining 300.00, and the third finds
    // 900.00 - 1100.00 = -200.00 left and gets zero.
    const auto devolvido = [](const FonteLinhaEcontas &f) {
        const Currency movimento = valor(f, "MBAVALOR");
        // The running sum includes the current movement, which has to come off again to know what
        // the earlier ones took.
        const Currency antes = valor(f, "MOVIDO_ATE") - movimento;
        const Currency restante = valor(f, "VALOR_ESTORNO") - valor(f, "RETIDO") - antes;
        // The outer bound turns a negative remainder into zero, so a movement past the net amount
        // cannot book a negative value.
        return std::max(Currency(), std::min(movimento, restante));
    };

    LinhaFixaEcontas movimento;
    // Both rows below use the same two rules, so the cash row shows the transaction of the bank
    // movement it comes with.
    const auto tipo = tipoMovimentoRestos();
    const auto numero = numeroMovimentoRestos();
    movimento.colunas = {{QStringLiteral("COD_CONTA"),
                          pela([](const FonteLinhaEcontas &f) { return contaComZeros(texto(f, "CONPCASP")); })},
                         {QStringLiteral("OPERACAO_CONTABIL"), fixo("D")},
                         {QStringLiteral("TIPO_TRANSACAO"), tipo},
                         {QStringLiteral("NUM_TRANSACAO"), numero},
                         {QStringLiteral("BRANCO2"), fixo("EST. Pag RP Fin")}};
    colunasBanco(movimento.colunas, {false, {QStringLiteral("1111101")}, true, true});
    // Replaces the full MBAVALOR, the pass's amount field, by the limited amount.
    valorEm(movimento.colunas, devolvido);
    // The same calculation decides whether there is a row and what it holds, so no row of zero is
    // written.
    movimento.quando = [devolvido](const FonteLinhaEcontas &f) { return devolvido(f) > Currency(); };
    LinhaFixaEcontas caixa;
    // The withheld amount comes back once per payment, with the first reversal's first movement,
    // even if further reversals are in the period.
    caixa.quando = [](const FonteLinhaEcontas &f) {
        return valor(f, "RETIDO") > Currency() && f.documento.valor(QStringLiteral("ORDEM_MOVIMENTO")).toInt() == 1;
    };
    caixa.colunas = {{QStringLiteral("COD_CONTA"), fixo("11111010000")},
                     {QStringLiteral("OPERACAO_CONTABIL"), fixo("D")},
                     {QStringLiteral("TIPO_TRANSACAO"), tipo},
                     {QStringLiteral("NUM_TRANSACAO"), numero},
                     {QStringLiteral("BANCO"), fixo("000")},
                     {QStringLiteral("AGENCIA"), fixo("0000000000")},
                     {QStringLiteral("CONTA_CORRENTE"), fixo("0000000000")},
                     {QStringLiteral("BRANCO2"), fixo("EST Pagamento RP")}};
    valorEm(caixa.colunas, [](const FonteLinhaEcontas &f) { return valor(f, "RETIDO"); });
    DocumentoCasoEcontas documento;
    documento.linhas = {movimento, caixa};
    documento.passoUnico = true;
    p.casos = {CasoEcontas{{}, {documento}}};
    return p;
}

}

// The first pass books each reversal and gives it its key; the second finds that key by ESTORNO
// and adds the bank and cash rows, so this order is required.
DescricaoConstrutorEcontas EstornoRestosPagarEcontas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("NbaRP");
    d.legenda = QStringLiteral("Reg100  Estorno de Pagamentos de Despesa Restos a Pagar");
    d.rotulo = QStringLiteral("EST Pagamento RP");
    d.relacaoAssinatura = QStringLiteral("Restos a Pagar");
    d.passes = {estornosRestos(), bancoEstornosRestos()};
    d.prefixo = QStringLiteral("ARP");
    d.digitos = 5;
    // The second pass overrides this with AvancoPrimeiro through passeBancoRestos.
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.assinaturaPorLinha = true;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    return d;
}
