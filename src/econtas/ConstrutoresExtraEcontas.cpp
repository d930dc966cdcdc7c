// The extra-budget builders of the layouts from 2018: the payments of
// extra-budget movements through their bank movements, and their reversals;
// the receipts by where they came from, and their annulments.
#include "econtas/LancamentosEcontas.h"
#include "platform/Errors.h"
#include "platform/Text.h"

namespace {

using V = ValorColunaEcontas;

// The bank account (BC) and agency (BA) of a bank movement B's column, and
// the standard history of the extra-budget account's plan row.
QString juncoesBanco(const QString &coluna)
{
    // Both joins are outer, so a movement whose account or agency is missing keeps its row with
    // null bank fields, and ColunasBancoEcontas turns a null AGEBANCO into "000". The text names
    // alias B, so it has to come after the join that brings B in.
    return QStringLiteral(" LEFT JOIN CONTA BC ON BC.CONCOD = B.") + coluna
           + QStringLiteral(" LEFT JOIN AGENCIA BA ON BA.AGECOD = BC.CONAGENCIA");
}

// The column rules read these fields by name, so removing one here empties a column somewhere
// below. A query that uses the list needs the aliases M, C, P, U, H, B, BC and BA in its FROM.
// COMPLANO is 1 when the account has a plan row and 0 when the outer join of H found none.
const QString CamposMovimento = QStringLiteral(
    "M.MOECOD, M.MOEDATA, M.MOEHISTORICO, M.MOEPROCESSODESPESA, M.MOETALAORECEITA, M.MOEPESSOA, "
    "C.CEOPCASP, P.PESNOME, P.PESTIPO, U.UNDCODORGAOTCMPA, "
    "B.MBACOD, B.MBAVALOR, B.MBATIPDOCUMENTO, B.MBANUMDOCUMENTO, B.MBADIGITO, "
    "BC.CONPCASP, BC.CONTIPO, BC.CONNUMERO, BC.CONDV, BA.AGEBANCO, BA.AGENUMERO, BA.AGEDV, "
    "H.HPDESPESA, H.HPRECEITA, IIF(H.CODIGO IS NULL, 0, 1) AS COMPLANO, M.MOEVALOR, C.CEOCOD, C.CEONOME");

// The movement (M) with its extra-budget account and its plan row (H),
// creditor and budget unit; accounts of the two transfer prefixes are never
// read.
const QString FontesMovimento = QStringLiteral(
    " JOIN CONTAS_EXTRAORC C ON C.CEOCODIGOSEQ = M.MOECONTAEXTRA "
    "LEFT JOIN NBCASP_PCASP H ON H.CODIGO = C.CEOPCASP "
    "JOIN PESSOA P ON P.PESCOD = M.MOEPESSOA "
    "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = M.MOEORGAO AND U.UNDCODIGO = M.MOEUNIDADE");
// The text opens with AND, so it can only follow another condition. With a null CEOPCASP the
// comparison is unknown in SQL and the movement is left out as well.
const QString FiltroContas =
    QStringLiteral(" AND C.CEOPCASP NOT STARTING WITH '3511201' AND C.CEOPCASP NOT STARTING WITH '4511201'");

// The standard history of an extra-budget entry: the default, the plan row's
// own code (even empty) when the account has one, then the codes that the
// creditor's type refines.
struct HistoricoExtraEcontas {
    // Stays in force when COMPLANO is not 1.
    const char *padrao;
    // Name of the document field with the plan row's code, HPDESPESA for payments and HPRECEITA
    // for receipts.
    const char *campoPlano;
    // A code that equals codigo gives way to one of the other two; a creditor whose PESTIPO is
    // neither 1 nor 2 leaves it as it is.
    struct Refino {
        const char *codigo;
        const char *juridica;   // PESTIPO 2
        const char *fisica;     // PESTIPO 1
    };
    // Tried in order, each against the result of the one before.
    std::vector<Refino> refinos;
};

// The rule keeps its own copy of h, but the copy still holds bare char pointers, so the texts must
// live as long as the program, as the string literals used below do.
RegraColunaEcontas historicoExtra(const HistoricoExtraEcontas &h)
{
    return [h](const FonteLinhaEcontas &f) -> QVariant {
        const RegistroEcontas &d = f.documento;
        QString codigo = QString::fromLatin1(h.padrao);
        // A blank plan code replaces the default too, so the result can be empty.
        // PagamentoExtraAntigoEcontas puts "29018" back in that case; the 2018 passes keep the
        // empty code.
        if (d.valor(QStringLiteral("COMPLANO")).toInt() == 1)
            codigo = d.texto(QString::fromLatin1(h.campoPlano)).trimmed();
        const qlonglong tipo = d.valor(QStringLiteral("PESTIPO")).toLongLong();
        // The loop does not stop at a match, so a replacement equal to a later codigo would be
        // refined again. Neither of the two tables below has such a chain.
        for (const auto &r : h.refinos)
            if (codigo == QLatin1String(r.codigo)) {
                if (tipo == 2)
                    codigo = QString::fromLatin1(r.juridica);
                else if (tipo == 1)
                    codigo = QString::fromLatin1(r.fisica);
            }
        return codigo;
    };
}

// The kind of bank document as a transaction type: 1, 2 and 3 as they are, a
// transfer (9) as 2, anything else 0.
QString tipoTransacao(const QString &documento)
{
    // A blank type falls through to "0", and so does a longer text such as "12", since whole texts
    // are compared: " 9 " gives "2", "3" gives "3".
    const QString t = documento.trimmed();
    if (t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3"))
        return t;
    return t == QLatin1String("9") ? QStringLiteral("2") : QStringLiteral("0");
}

// The account of a row completed on the right with zeros to 11 characters.
V contaOnze(std::function<QString(const RegistroEcontas &)> conta)
{
    return V::pela([conta](const FonteLinhaEcontas &f) -> QVariant {
        return AlinhaTexto(11, QStringLiteral("0"), conta(f.documento), QStringLiteral("F"));
    });
}

// Builds one side of an entry: the side letter, the account and the three bank columns that depend
// on that account.
LinhaFixaEcontas linhaExtra(const char *operacao, V conta, const RegraBancoEcontas &banco)
{
    LinhaFixaEcontas l;
    l.colunas = {{QStringLiteral("OPERACAO_CONTABIL"), V::fixo(QString::fromLatin1(operacao))},
                 {QStringLiteral("COD_CONTA"), std::move(conta)}};
    // The bank columns go in after COD_CONTA because their rules read COD_CONTA back from the row
    // being filled.
    const ColunasEcontas colunas = ColunasBancoEcontas(banco);
    l.colunas.insert(l.colunas.end(), colunas.begin(), colunas.end());
    return l;
}

// A CEOPCASP of 9 characters becomes 11 with the two zeros: "218810101" gives "21881010100". A
// longer one is cut at 11, and a shorter one is left for contaOnze to complete.
QString contaExtra(const RegistroEcontas &d) { return (d.texto(QStringLiteral("CEOPCASP")).trimmed() + QStringLiteral("00")).left(11); }
// The plan account of BC, the bank account joined to the movement, without the two added zeros of
// contaExtra.
QString contaBancaria(const RegistroEcontas &d) { return d.texto(QStringLiteral("CONPCASP")).trimmed().left(11); }

// A pass over extra-budget movements with their bank movements: the columns
// every row of it sets.
// The movements are given by fontes (aliases M and B); data is the
// qualified date field of the pass.
PasseConstrutorEcontas passeExtra2018(const QString &fontes, const QString &filtro, const QString &data,
                                      const char *evento, const HistoricoExtraEcontas &historico)
{
    // The common base of the payment and receipt passes. The callers then override single
    // settings, so a change here reaches the 2018 builders and the older ones derived from them.
    PasseConstrutorEcontas p;
    // It uses the same FROM and WHERE as the document query, so a payment with two bank movements
    // counts as two. passeReceitaExtra replaces this text with a shorter one.
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + fontes + QStringLiteral(" WHERE ") + filtro;
    // The date has to be the first column, since the order below sorts by position 1. The alias
    // lets M.MOEDATA and A.MEADATA be read under one name.
    p.sqlDocumentos = QStringLiteral("SELECT ") + data + QStringLiteral(" AS DATA_MOVIMENTO, ") + CamposMovimento
                      + QStringLiteral(" FROM ") + fontes + QStringLiteral(" WHERE ") + filtro;
    p.orgaoDocumento = QStringLiteral("M.MOEORGAO");
    p.unidadeDocumento = QStringLiteral("M.MOEUNIDADE");
    // MBACOD comes last so that several bank movements of one payment keep a fixed order.
    p.ordemDocumentos = QStringLiteral(" ORDER BY 1, M.MOECOD, B.MBACOD");
    p.campoData = QStringLiteral("DATA_MOVIMENTO");
    // The amount is that of the bank movement: a payment of 100 paid as 60 and 40 gives one pair
    // of rows on 60 and another on 40. Passes that join a single movement per document switch to
    // MOEVALOR.
    p.campoValor = QStringLiteral("MBAVALOR");
    p.campoHistorico = QStringLiteral("MOEHISTORICO");
    p.campoExibido = QStringLiteral("MOECOD");
    p.camposDocumento.pessoa = QStringLiteral("MOEPESSOA");
    // The query selects no function, modality or appropriation, so these names are emptied.
    p.camposDocumento.funcao.clear();
    p.camposDocumento.modalidade.clear();
    p.camposDocumento.dotacao.clear();
    // A local copy for the DATA_NOTA rule, which must not refer to p: p is a local of this
    // function and the rule runs after it has returned.
    const QString campoData = p.campoData;
    p.colunas = ColunasBancariasEcontas();
    p.colunas.insert(
        p.colunas.end(),
        {{QStringLiteral("COD_EVENTO"), V::fixo(QString::fromLatin1(evento))},
         {QStringLiteral("COD_HISTORICO_PADRAO"), V::pela(historicoExtra(historico))},
         {QStringLiteral("DATA_NOTA"),
          V::pela([campoData](const FonteLinhaEcontas &f) -> QVariant {
              return DataTextoEcontas(f.documento.valor(campoData).toDate());
          })},
         {QStringLiteral("NOME_CREDOR"), V::doCampo(QStringLiteral("PESNOME"))},
         {QStringLiteral("TIPO_TRANSACAO"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
              return tipoTransacao(f.documento.texto(QStringLiteral("MBATIPDOCUMENTO")));
          })},
         {QStringLiteral("NUM_TRANSACAO"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
              // Number and check digit are joined without a separator: "1234" and "5" give
              // "12345".
              return f.documento.texto(QStringLiteral("MBANUMDOCUMENTO")) + f.documento.texto(QStringLiteral("MBADIGITO"));
          })},
         {QStringLiteral("CLASS_REC_DESP"), V::fixo(QStringLiteral(" "))}});
    p.lote = PosicaoLoteEcontas::Ultimo;
    p.reiniciaLote = true;
    // The accounts of the payment rows are checked under the name "Conta Extra"; passeReceitaExtra
    // puts a default check in its place.
    VerificacaoContaEcontas plano;
    plano.ativa = true;
    plano.tabela = QStringLiteral("Conta Extra");
    p.verificaConta = plano;
    return p;
}

// An account whose HPDESPESA is "29007" gives "29008" for a PESTIPO 2 creditor and "29009" for
// PESTIPO 1. An account without a plan row gives "29018", which no refinement touches.
const HistoricoExtraEcontas HistoricoDespesaExtra{"29018", "HPDESPESA", {{"29007", "29008", "29009"}, {"29003", "29004", "29005"}}};

// The payments: movements with an expense process, once per bank movement
// that left a bank account.
PasseConstrutorEcontas passePagamento(const QString &fontes, const QString &filtro, const QString &data, bool estorno)
{
    // Payment and reversal share the event and the history table; they differ in the date they go
    // by, the label and the side letters.
    PasseConstrutorEcontas p = passeExtra2018(fontes, filtro, data, "2900", HistoricoDespesaExtra);
    p.campoDocumento = QStringLiteral("MOEPROCESSODESPESA");
    p.colunas.push_back({QStringLiteral("TIPO_DOC_PROCESSADO"), V::fixo(QStringLiteral("07"))});
    p.colunas.push_back({QStringLiteral("BRANCO2"), V::fixo(estorno ? QStringLiteral("Estorno Pg Extra ")
                                                                    : QStringLiteral("Pagamento Extra "))});
    // Both rows take their bank data by account: one that does not begin with "11111" gets bank
    // "000" and a blank agency and account number, which keeps bank data off the extra-budget
    // side.
    const RegraBancoEcontas noves{QStringLiteral("9999999999"), QStringLiteral("9999999999"), true};
    // A payment debits the extra-budget account and credits the bank account. The reversal swaps
    // the letters and keeps the order of the two rows.
    p.linhasFixas = {linhaExtra(estorno ? "C" : "D", contaOnze(contaExtra), noves),
                     linhaExtra(estorno ? "D" : "C", contaOnze(contaBancaria), noves)};
    return p;
}

}

// Builds the 2018 payments and their reversals as two passes over the same joins.
// PagamentoExtraAntigoEcontas starts from this description and takes its count from the first
// pass, so that pass has to stay first.
DescricaoConstrutorEcontas PagamentoExtra2018Econtas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("pEX2018");
    d.legenda = QStringLiteral(" Reg100 Pagamentos de Despesa Extra");
    d.rotulo = QStringLiteral("Pagamento Extra ");
    d.relacaoAssinatura = QStringLiteral("Empenho");
    // The join to MOV_BANCO is an inner one: a payment without a bank movement gives no row here,
    // and one with three movements gives three pairs.
    const QString pagamentos = FontesMovimento + QStringLiteral(" JOIN MOV_BANCO B ON B.MBACODRECDESEXT = M.MOECOD")
                               + juncoesBanco(QStringLiteral("MBACONTACREDITO"));
    // A null process number and an empty one are both left out.
    const QString processo = QStringLiteral("COALESCE(M.MOEPROCESSODESPESA, '') <> ''") + FiltroContas;
    PasseConstrutorEcontas pagamento =
        passePagamento(QStringLiteral("MOVIMENTO_EXTRA M") + pagamentos,
                       processo + QStringLiteral(" AND M.MOEDATA BETWEEN :DTI AND :DTF"), QStringLiteral("M.MOEDATA"), false);
    pagamento.prefixo = QStringLiteral("PEX");

    // A reversal of a payment of any period, dated in this one, with the
    // payment's bank movements.
    PasseConstrutorEcontas estorno = passePagamento(
        QStringLiteral("MOVIMENTO_EXTRA_ANULACAO A JOIN MOVIMENTO_EXTRA M ON M.MOECOD = A.MEAMOVIMENTOEXTRA") + pagamentos,
        processo + QStringLiteral(" AND A.MEADATA BETWEEN :DTI AND :DTF"), QStringLiteral("A.MEADATA"), true);
    // The reversals carry their own caption, prefix and signature relation; the payment pass sets
    // just its prefix and leaves the others to d.
    estorno.legenda = QStringLiteral(" Reg100 Estorno Pagamentos de Despesa Extra");
    estorno.prefixo = QStringLiteral("ADX");
    estorno.relacaoAssinatura = QStringLiteral("Pagamento Extra");
    estorno.passo = 1;

    d.passes = {pagamento, estorno};
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    return d;
}

namespace {

// Where a receipt came from: a budget payment, a remains-to-pay payment,
// another extra-budget movement (a link of 1 or more), else its own bank
// movement.
enum OrigemReceitaExtra { OrigemPagamento = 1, OrigemRestos = 2, OrigemExtra = 3, OrigemBanco = 4 };
// The numbers must agree with OrigemReceitaExtra and with the WHEN branches of movimentoReceita.
// The links are tested in order and a null or 0 is no link: MOEPAGAMENTO 0 with MOERPPAGAMENTO 15
// gives 2, and with both at 1 or more the budget payment wins.
const QString OrigemReceita = QStringLiteral(
    "(CASE WHEN COALESCE(M.MOEPAGAMENTO, 0) >= 1 THEN 1 WHEN COALESCE(M.MOERPPAGAMENTO, 0) >= 1 THEN 2 "
    "WHEN COALESCE(M.MOEMOVIMENTOEXTRA, 0) >= 1 THEN 3 ELSE 4 END)");

// The first bank movement (in key order) of the link whose account on the
// given side is a bank account of an agency.
QString primeiroMovimento(const char *lado, const char *ligacao, const char *valor)
{
    // The inner joins skip movements whose account has no agency: with movements 12 and 15 on the
    // link, and 12 on such an account, the result is 15. With no match the subquery is null. The
    // link column is the same in the rows compared, so MBACOD decides the order.
    return QStringLiteral("(SELECT FIRST 1 X.MBACOD FROM MOV_BANCO X JOIN CONTA XC ON XC.CONCOD = X.%1 "
                          "JOIN AGENCIA XA ON XA.AGECOD = XC.CONAGENCIA WHERE X.%2 = M.%3 ORDER BY X.%2, X.MBACOD)")
        .arg(QLatin1String(lado), QLatin1String(ligacao), QLatin1String(valor));
}

// The receipt's bank movement by its origin (B), with the account of the
// side it reads (BC) and its agency (BA).
QString movimentoReceita()
{
    // Origins 1 to 3 look for the movement of the linked payment or extra-budget movement, on its
    // credit side; origin 4 looks for the receipt's own, on its debit side. BC repeats the choice
    // of side, so both CASE texts have to change together. The outer joins keep a receipt for
    // which nothing is found.
    return QStringLiteral(" LEFT JOIN MOV_BANCO B ON B.MBACOD = CASE ") + OrigemReceita + QStringLiteral(" WHEN 1 THEN ")
           + primeiroMovimento("MBACONTACREDITO", "MBAPAGAMENTO", "MOEPAGAMENTO") + QStringLiteral(" WHEN 2 THEN ")
           + primeiroMovimento("MBACONTACREDITO", "MBARPPAGAMENTO", "MOERPPAGAMENTO") + QStringLiteral(" WHEN 3 THEN ")
           + primeiroMovimento("MBACONTACREDITO", "MBACODRECDESEXT", "MOEMOVIMENTOEXTRA") + QStringLiteral(" ELSE ")
           + primeiroMovimento("MBACONTADEBITO", "MBACODRECDESEXT", "MOECOD")
           + QStringLiteral(" END LEFT JOIN CONTA BC ON BC.CONCOD = IIF(") + OrigemReceita
           + QStringLiteral(" = 4, B.MBACONTADEBITO, B.MBACONTACREDITO)"
                            " LEFT JOIN AGENCIA BA ON BA.AGECOD = BC.CONAGENCIA");
}

// An HPRECEITA of "28503" gives "28504" for PESTIPO 2 and "28505" for PESTIPO 1; without a plan
// row the code is "28518".
const HistoricoExtraEcontas HistoricoReceitaExtra{"28518", "HPRECEITA", {{"28507", "28508", "28509"}, {"28503", "28504", "28505"}}};

// ORIGEM exists only in the queries that passeReceitaExtra builds, so this and the rules based on
// it belong to those passes.
int origem(const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("ORIGEM")).toInt(); }

// The cash or bank side of a receipt: the cash account of a linked receipt,
// else its bank account.
QString contaOrigem(const FonteLinhaEcontas &f)
{
    // The fixed account begins with "1111101", which ColunasBancoEcontas treats as cash, so a
    // linked receipt gets the cash texts even though a bank movement was joined for it. Annulments
    // read receipts with both payment links null, so for them the origin is 3 or 4.
    if (origem(f) != OrigemBanco)
        return QStringLiteral("11111010000");
    return f.documento.texto(QStringLiteral("CONPCASP")).trimmed().left(11);
}

QString rotuloOrigem(const FonteLinhaEcontas &f)
{
    // The default branch serves origin 4. ReceitaExtraAntigaEcontas uses these labels for origins
    // 1 to 3 and its own for 4.
    switch (origem(f)) {
    case OrigemPagamento:
        return QStringLiteral("Receita Extra DPO");
    case OrigemRestos:
        return QStringLiteral("Receita Extra drp");
    case OrigemExtra:
        return QStringLiteral("Receita Extra ddx");
    default:
        return QStringLiteral("Receita Extra Lan");
    }
}

// A pass over receipts: the bank-side row, then the account-side row, sides
// and labels by the pass.
PasseConstrutorEcontas passeReceitaExtra(const QString &fontes, const QString &filtro, bool anulacao)
{
    // The date is the receipt's in both cases, also for an annulment, although the annulment is
    // selected and sorted by its own date.
    PasseConstrutorEcontas p =
        passeExtra2018(fontes + movimentoReceita(), filtro, QStringLiteral("M.MOEDATA"), "2850", HistoricoReceitaExtra);
    // ORIGEM goes in at the first " FROM ", which is the one of the main query because the select
    // list has none and the subqueries come later. Added at the end of the list, it leaves the
    // date in position 1 for the sort.
    p.sqlDocumentos.insert(p.sqlDocumentos.indexOf(QStringLiteral(" FROM ")), QStringLiteral(", ") + OrigemReceita
                                                                                 + QStringLiteral(" AS ORIGEM"));
    // The count goes without the bank joins: they look for one MBACOD per receipt and drop no
    // receipt.
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + fontes + QStringLiteral(" WHERE ") + filtro;
    // Position 1 would sort annulments by the receipt's date, so their own date and key are named
    // instead.
    p.ordemDocumentos = anulacao ? QStringLiteral(" ORDER BY A.MEADATA, A.MEACOD") : QStringLiteral(" ORDER BY 1, M.MOECOD");
    // For a linked receipt B is the payment's bank movement, whose amount need not be the
    // receipt's, so the receipt's own amount is used.
    p.campoValor = QStringLiteral("MOEVALOR");
    p.campoDocumento = anulacao ? QStringLiteral("MOEPROCESSODESPESA") : QStringLiteral("MOETALAORECEITA");
    p.campoExibido = QStringLiteral("MOETALAORECEITA");
    p.verificaConta = VerificacaoContaEcontas{};
    // TIPO_TRANSACAO and NUM_TRANSACAO are already among the columns from passeExtra2018. These
    // constants are appended behind them and have to stay there.
    p.colunas.insert(p.colunas.end(),
                     {{QStringLiteral("TIPO_TRANSACAO"), V::fixo(QStringLiteral("0"))},
                      {QStringLiteral("NUM_TRANSACAO"), V::fixo(QStringLiteral(" "))},
                      {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
                           const RegistroEcontas &d = f.documento;
                           // The cut to 300 characters comes before RemoveCaracteresInvalidos, so
                           // it applies to the text as joined: account code, account name, then
                           // history.
                           return RemoveCaracteresInvalidos((d.texto(QStringLiteral("CEOCOD")) + QStringLiteral(" - ")
                                                             + d.texto(QStringLiteral("CEONOME")) + QStringLiteral(" - ")
                                                             + d.texto(QStringLiteral("MOEHISTORICO")))
                                                                .left(300));
                       })}});
    const RegraBancoEcontas zeros{QStringLiteral("0000000000"), QStringLiteral("          "), true};
    // A receipt debits the cash or bank side and credits the extra-budget account; an annulment
    // has the letters the other way round.
    LinhaFixaEcontas banco = linhaExtra(anulacao ? "C" : "D", V::pela([](const FonteLinhaEcontas &f) -> QVariant {
                                                                 return contaOrigem(f);
                                                             }),
                                        zeros);
    // CEOPCASP goes in as it stands, cut at 11 characters; the zeros that contaExtra and contaOnze
    // add belong to the payment rows.
    LinhaFixaEcontas conta = linhaExtra(anulacao ? "D" : "C", V::pela([](const FonteLinhaEcontas &f) -> QVariant {
                                                                 return f.documento.texto(QStringLiteral("CEOPCASP")).trimmed().left(11);
                                                             }),
                                        zeros);
    // An annulment has one label for both rows, so it is set on the pass. The rows of a receipt
    // differ, so each carries its own.
    if (anulacao) {
        p.colunas.push_back({QStringLiteral("BRANCO2"), V::fixo(QStringLiteral("Cancelamento REX"))});
    } else {
        banco.colunas.push_back({QStringLiteral("BRANCO2"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
                                     return rotuloOrigem(f);
                                 })});
        conta.colunas.push_back({QStringLiteral("BRANCO2"), V::fixo(QStringLiteral("Receita Extra 2"))});
    }
    // The bank-side row has to stay first: ReceitaExtraAntigaEcontas finds it with front().
    p.linhasFixas = {banco, conta};
    return p;
}

// A date box's text as a date; one that holds no date ends the click.
QDate dataDaCaixa(const QString &texto)
{
    // The text must be a real calendar date in this form: "31/02/2020" or an empty box throws, and
    // the message quotes the text before trimming.
    const QDate data = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(texto));
    return data;
}

}

void PeriodoDasCaixasEcontas(ContextoEcontas &ctx)
{
    // The boxes are read in order, so an invalid end date throws when DataInicial has already been
    // replaced.
    ctx.DataInicial = dataDaCaixa(ctx.controles.dataInicio);
    ctx.DataFinal = dataDaCaixa(ctx.controles.dataFim);
}

// Builds the receipts and their annulments. The receipts pass comes first in d.passes because
// semChave keeps the first pass alone for the older layout.
DescricaoConstrutorEcontas ReceitaExtra2018Econtas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("rex2018");
    d.legenda = QStringLiteral(" Reg100 Receita Extra");
    d.rotulo = QStringLiteral("Receita Extra");
    d.relacaoAssinatura = QStringLiteral("Receita Extra");
    const QString talao = QStringLiteral("COALESCE(M.MOETALAORECEITA, '') <> ''") + FiltroContas;

    PasseConstrutorEcontas receita = passeReceitaExtra(QStringLiteral("MOVIMENTO_EXTRA M") + FontesMovimento,
                                                       talao + QStringLiteral(" AND M.MOEDATA BETWEEN :DTI AND :DTF"), false);
    // The period is read again from the date boxes for this pass; semChave removes the step.
    receita.preparo = PeriodoDasCaixasEcontas;
    receita.prefixo = QStringLiteral("6RX");
    TratamentoInsercaoEcontas t;
    t.politica = PoliticaInsercaoEcontas::RegistradaExcetoChaves;
    t.tabela = QStringLiteral("T. Receita Extra");
    t.relacao = QStringLiteral("Reg100");
    t.ocorrencia1 = QStringLiteral("NUM_DOCUMENTO");
    t.ocorrencia2 = QStringLiteral("NUM_DOCUMENTO");
    // t is stored here before its relation changes to "Reg090" below, so the two treatments differ
    // in that name alone. Swapping the steps would put both under the same relation.
    receita.tratamento100 = t;
    t.relacao = QStringLiteral("Reg090");
    receita.tratamento090 = t;
    // The receipt's number for the findings of a refused type-090 row (not a
    // column of that row).
    receita.colunasLote = {{QStringLiteral("NUM_DOCUMENTO"), V::doCampo(QStringLiteral("MOETALAORECEITA"))}};
    receita.loteAposAvanco = true;

    // Annulments dated in the period of receipts of any period tied to no
    // payment, on the receipt's own date and whole amount.
    PasseConstrutorEcontas anulacao = passeReceitaExtra(
        QStringLiteral("MOVIMENTO_EXTRA_ANULACAO A JOIN MOVIMENTO_EXTRA M ON M.MOECOD = A.MEAMOVIMENTOEXTRA") + FontesMovimento,
        talao + QStringLiteral(" AND M.MOEPAGAMENTO IS NULL AND M.MOERPPAGAMENTO IS NULL AND A.MEADATA BETWEEN :DTI AND :DTF"),
        true);
    anulacao.prefixo = QStringLiteral("7ARX");
    anulacao.digitos = 4;
    anulacao.passo = 1;

    d.passes = {receita, anulacao};
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.assinaturaPorLinha = true;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    return d;
}

namespace {

// The entry row's columns without the key.
QStringList colunasSemChave()
{
    // The order of the remaining columns is kept.
    QStringList colunas = ColunasLinha100Econtas();
    colunas.removeAll(QStringLiteral("REG090"));
    return colunas;
}

// The receipts or payments pass of a layout before 2018: its rows alone,
// no key nor type-090 row, the officer alone looked up.
DescricaoConstrutorEcontas semChave(DescricaoConstrutorEcontas d, const char *botao)
{
    d.botao = QString::fromLatin1(botao);
    // This drops the reversals or annulments, so the wanted pass must be the first. The reference
    // p is taken after the resize, which may move or destroy elements.
    d.passes.resize(1);
    PasseConstrutorEcontas &p = d.passes.front();
    p.lote = PosicaoLoteEcontas::Nenhum;
    p.prefixo.clear();
    p.preparo = nullptr;
    // Without treatments of its own the pass has those of the description, which are left as the
    // 2018 builder set them.
    p.tratamento100.reset();
    p.tratamento090.reset();
    p.colunasLote.clear();
    p.loteAposAvanco = false;
    d.procuraContador = false;
    d.periodoQuadrimestre = true;
    d.colunas100 = colunasSemChave();
    return d;
}

}

DescricaoConstrutorEcontas ReceitaExtraAntigaEcontas()
{
    // Everything not overridden here or in semChave follows the 2018 receipts, including their
    // query, accounts and side letters.
    DescricaoConstrutorEcontas d = semChave(ReceitaExtra2018Econtas(), "NBREX");
    PasseConstrutorEcontas &p = d.passes.front();
    p.campoDocumento = QStringLiteral("MOEPROCESSODESPESA");
    p.tabelaOrdenador = QStringLiteral("Rec. Extra");
    p.relacaoOrdenador = QStringLiteral("Ordenador");
    // The bank-side row of a receipt without link.
    p.linhasFixas.front().colunas.push_back({QStringLiteral("BRANCO2"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
                                                 // Origin 4 reads "Receita Extra 1", the counterpart
                                                 // of "Receita Extra 2" on the account row. The row
                                                 // already has a BRANCO2 from passeReceitaExtra, and
                                                 // this one has to stay behind it.
                                                 return origem(f) == OrigemBanco ? QStringLiteral("Receita Extra 1")
                                                                                 : rotuloOrigem(f);
                                             })});
    return d;
}

DescricaoConstrutorEcontas PagamentoExtraAntigoEcontas()
{
    // Only the general settings of d are kept. Its pass is replaced at the end, so what semChave
    // did to the pass is lost and has to be set again on p, as with lote.
    DescricaoConstrutorEcontas d = semChave(PagamentoExtra2018Econtas(), "NBpEX");
    // One row pair per movement, on its first bank movement out of a bank
    // account (none: empty bank values and a finding).
    const QString processo = QStringLiteral("COALESCE(M.MOEPROCESSODESPESA, '') <> ''") + FiltroContas
                             + QStringLiteral(" AND M.MOEDATA BETWEEN :DTI AND :DTF");
    // Both the movement and its account are outer joins, so a payment without a usable bank
    // movement still comes back, with MBACOD null.
    PasseConstrutorEcontas p = passePagamento(
        QStringLiteral("MOVIMENTO_EXTRA M") + FontesMovimento + QStringLiteral(" LEFT JOIN MOV_BANCO B ON B.MBACOD = ")
            + primeiroMovimento("MBACONTACREDITO", "MBACODRECDESEXT", "MOECOD") + juncoesBanco(QStringLiteral("MBACONTACREDITO")),
        processo, QStringLiteral("M.MOEDATA"), false);
    // The total is that of the 2018 pass, which counts bank movements. It must be read before
    // d.passes is replaced below.
    p.sqlContagem = d.passes.front().sqlContagem;
    p.ordemDocumentos = QStringLiteral(" ORDER BY 1, M.MOECOD");
    // Just the first bank movement is joined, so the amount comes from the payment: one paid as 60
    // and 40 gives a single pair on 100.
    p.campoValor = QStringLiteral("MOEVALOR");
    p.lote = PosicaoLoteEcontas::Nenhum;
    const RegraColunaEcontas historico = historicoExtra(HistoricoDespesaExtra);
    // historicoExtra yields an empty code when the plan row's HPDESPESA is blank; here the default
    // takes its place.
    p.colunas.push_back({QStringLiteral("COD_HISTORICO_PADRAO"), V::pela([historico](const FonteLinhaEcontas &f) -> QVariant {
                             const QString codigo = historico(f).toString();
                             return codigo.isEmpty() ? QStringLiteral("29018") : codigo;
                         })});
    // Makes a reader of one field. The name is copied into the reader, which is called long after
    // this function has ended.
    const auto campo = [](const char *nome) {
        return [c = QString::fromLatin1(nome)](const FonteLinhaEcontas &f) -> QVariant { return f.documento.valor(c); };
    };
    // MBACOD is null exactly when the outer join found no movement, so the test marks the payments
    // whose bank values are empty.
    p.achadosDocumento = {{[](const FonteLinhaEcontas &f) { return f.documento.nulo(QStringLiteral("MBACOD")); },
                           QStringLiteral("Pagamento Extra"), QStringLiteral("Pagamento Extra"), QString(),
                           QStringLiteral("Pagamento sem lançamento bancário"), campo("MOEPROCESSODESPESA"),
                           campo("MOECOD"), false}};
    d.passes = {p};
    d.passoInicial = false;
    d.achadoAssinatura = false;
    return d;
}

// Makes the three columns from one rule, so that they agree on the kind of account. The account
// comes from COD_CONTA of the row being filled, the bank data from the document.
ColunasEcontas ColunasBancoEcontas(const RegraBancoEcontas &regra)
{
    enum class Coluna { Banco, Agencia, Conta };
    const auto valor = [regra](Coluna coluna) {
        return V::pela([regra, coluna](const FonteLinhaEcontas &f) -> QVariant {
            const RegistroEcontas &d = f.documento;
            const QString conta = f.linha.texto(QStringLiteral("COD_CONTA"));
            const bool tipoUm = d.valor(QStringLiteral("CONTIPO")).toLongLong() == 1;
            // With porConta, "21881010100" gives bank "000" and a single space for agency and
            // account, whatever bank account the document has.
            if (regra.porConta && !conta.startsWith(QLatin1String("11111")))
                return coluna == Coluna::Banco ? QStringLiteral("000") : QStringLiteral(" ");
            // Without porConta no account counts as cash, even one with this prefix.
            const bool caixa = regra.porConta && conta.startsWith(QLatin1String("1111101"));
            if (coluna == Coluna::Banco) {
                if (caixa)
                    return regra.bancoCaixa;
                // A CONTIPO 1 account and a missing agency both give "000"; the cash case has been
                // dealt with above and takes precedence.
                if (tipoUm || d.nulo(QStringLiteral("AGEBANCO")))
                    return QStringLiteral("000");
                // The bank number is filled to three digits and cut at three: 1 gives "001", 237
                // stays "237".
                return QStringLiteral("%1").arg(d.valor(QStringLiteral("AGEBANCO")).toLongLong(), 3, 10, QLatin1Char('0')).left(3);
            }
            if (caixa)
                return regra.caixa;
            // The filler covers both agency and account number of a CONTIPO 1 account.
            if (tipoUm)
                return regra.tipoUm;
            return coluna == Coluna::Agencia ? d.texto(QStringLiteral("AGENUMERO")) + d.texto(QStringLiteral("AGEDV"))
                                             : d.texto(QStringLiteral("CONNUMERO")) + d.texto(QStringLiteral("CONDV"));
        });
    };
    return {{QStringLiteral("BANCO"), valor(Coluna::Banco)},
            {QStringLiteral("AGENCIA"), valor(Coluna::Agencia)},
            {QStringLiteral("CONTA_CORRENTE"), valor(Coluna::Conta)}};
}
