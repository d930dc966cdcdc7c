// The old-plan builders of the budget revenue and its annulments, the
// approved budget and the additional credits: descriptions on the entry-row
// frame whose rows are the pairs of the old plan's event items or fixed rows.
#include "econtas/LancamentosEcontas.h"
#include "platform/Errors.h"

#include <array>

namespace {

using V = ValorColunaEcontas;

// Accented literals go through fromUtf8 here and in fixo, since decoding them as Latin-1 would
// garble letters such as "ç" and "ã"; column names are plain ASCII, so campo, valor and doCampo
// use fromLatin1.
QString texto(const char *t) { return QString::fromUtf8(t); }
V fixo(const char *t) { return V::fixo(QString::fromUtf8(t)); }
QString campo(const FonteLinhaEcontas &f, const char *nome) { return f.documento.texto(QString::fromLatin1(nome)); }
Currency valor(const FonteLinhaEcontas &f, const char *nome)
{
    return Currency::fromVariant(f.documento.valor(QString::fromLatin1(nome)));
}
V doCampo(const char *nome) { return V::doCampo(QString::fromLatin1(nome)); }

bool primeiroQuadrimestre(const ContextoEcontas &ctx) { return ctx.codigoPeriodo() == QLatin1String("401"); }
// The first day of the fiscal year as day, month and year: an exercicio of 2023 gives "01012023".
// Both approved-budget builders use it as DATA_LANCAMENTO, because their passes set no campoData.
QString inicioExercicio(const FonteLinhaEcontas &f) { return QStringLiteral("0101%1").arg(f.ctx.controles.exercicio); }

// "10", or "20" for a revenue type above 1.
V esferaReceita()
{
    // A null or non-numeric type converts to 0 and so gives "10"; type 1 gives "10", type 2 gives
    // "20". The pass's query has to select ORCTIPORECEITA.
    return V::pela([](const FonteLinhaEcontas &f) {
        return f.documento.valor(QStringLiteral("ORCTIPORECEITA")).toLongLong() > 1 ? QStringLiteral("20")
                                                                                     : QStringLiteral("10");
    });
}

// The first source of the forecast's nature (alias R).
const QString FonteNatureza = QStringLiteral(
    "(SELECT FIRST 1 F.PREFONTERECURSO FROM PREVISAOFONTERECEITA F WHERE F.PRENATUREZARECEITA = R.ORCNATUREZARECEITA "
    "ORDER BY F.PRECOD) AS PREFONTERECURSO");
// Works on the PREFONTERECURSO alias, so a pass using this column must put FonteNatureza in its
// select list and have ORCAMENTORECEITA joined as R.
V fonteNatureza()
{
    return V::pela([](const FonteLinhaEcontas &f) { return FonteRecursoEcontas(campo(f, "PREFONTERECURSO")); });
}

// --- Revenue and its annulments ---------------------------------------------------------

enum class PasseReceita { Deducao, Arrecadacao, Anulacao };

// The first movement by key of a condition over MOV_BANCO X whose account
// joined by juncao (CONTA XC) has its agency.
QString primeiroMovimento(const QString &condicao, const QString &juncao)
{
    // Used as a scalar subquery, so it must yield one row at most: FIRST 1 ensures that, and the
    // order by key makes the choice repeatable when several movements match. The inner joins
    // discard movements whose account has no agency. Both texts are filled by one arg call, which
    // doesn't rescan inserted text for place markers.
    return QStringLiteral("(SELECT FIRST 1 X.MBACOD FROM MOV_BANCO X JOIN CONTA XC ON %2 JOIN AGENCIA XA "
                          "ON XA.AGECOD = XC.CONAGENCIA WHERE %1 ORDER BY X.MBACOD)")
        .arg(condicao, juncao);
}

// The revenue's own movement into a bank (a collection's: one that credits
// no account).
QString movimentoProprio(PasseReceita passe)
{
    // Matched by the revenue's code with the bank on the debit side. The text is used twice, in
    // the join of BM and in the BUSCA field, so a change here moves both together.
    return primeiroMovimento(QStringLiteral("X.MBACODRECEITAORC = O.REOCOD")
                                 + (passe == PasseReceita::Arrecadacao ? QStringLiteral(" AND X.MBACONTACREDITO IS NULL")
                                                                       : QString()),
                             QStringLiteral("XC.CONCOD = X.MBACONTADEBITO"));
}

// Without it, the movement of the payment the revenue was withheld on, else
// of the remains-to-pay payment: a collection's credits its bank and debits
// nothing, the others touch a bank on either side.
QString movimentoReceita(PasseReceita passe)
{
    // In a collection the money withheld from a payment shows as a movement with no debit account,
    // so the account join must follow the credit side; the debit side would never match there.
    const bool arrecadacao = passe == PasseReceita::Arrecadacao;
    const auto doPagamento = [&](const char *coluna, const char *pagamento) {
        return primeiroMovimento(QStringLiteral("X.%1 = O.%2").arg(QLatin1String(coluna), QLatin1String(pagamento))
                                     + (arrecadacao ? QStringLiteral(" AND X.MBACONTADEBITO IS NULL") : QString()),
                                 arrecadacao ? QStringLiteral("XC.CONCOD = X.MBACONTACREDITO")
                                             : QStringLiteral("(XC.CONCOD = X.MBACONTADEBITO OR XC.CONCOD = X.MBACONTACREDITO)"));
    };
    // The payment branch excludes the remains-to-pay one: with REOPAGAMENTO = 50 and
    // REORPPAGAMENTO = 7, and no own movement, only payment 50 is looked up, and the result is
    // null if it has no movement. Null or zero in both fields also gives null, which leaves the BM
    // columns null through the left join.
    return QStringLiteral("COALESCE(%1, IIF(O.REOPAGAMENTO > 0, %2, IIF(O.REORPPAGAMENTO > 0, %3, NULL)))")
        .arg(movimentoProprio(passe), doPagamento("MBAPAGAMENTO", "REOPAGAMENTO"),
             doPagamento("MBARPPAGAMENTO", "REORPPAGAMENTO"));
}

// The selection of a pass: the revenue (alias O) on its budget line (R), its
// unit (U), payer, the entity, and the bank movement found for it under the
// prefix "B" with the look-up that found it (BUSCA: 0 its own, 1 by payment,
// 2 by remains-to-pay payment, 3 none tried).
QString juncoesReceita(PasseReceita passe)
{
    // An annulment takes the unit from the budget line, the other passes from the revenue's own
    // organ and unit codes. passeReceita's orgaoDocumento and unidadeDocumento make the same
    // choice, so the two must change together.
    const QString unidade = passe == PasseReceita::Anulacao
                                ? QStringLiteral(" JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = R.ORCORGAOUNIDADE")
                                : QStringLiteral(" JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = O.REOORGAO "
                                                 "AND U.UNDCODIGO = O.REOUNIDADE");
    // A bank account debited by the movement, else the one it credits.
    const QString conta = QStringLiteral(
        "IIF(EXISTS(SELECT 1 FROM CONTA DC JOIN AGENCIA DA ON DA.AGECOD = DC.CONAGENCIA "
        "WHERE DC.CONCOD = BM.MBACONTADEBITO), BM.MBACONTADEBITO, BM.MBACONTACREDITO)");
    // Order matters: the unit join of an annulment refers to R, and the account joins at the end
    // refer to BM. The budget line and unit are inner joins, so a revenue lacking either isn't
    // selected; payer, entity and movement are left joins, so a revenue lacking them stays with
    // null columns.
    return QStringLiteral(" JOIN ORCAMENTORECEITA R ON R.ORCCOD = ") + LinhaOrcamentoReceitaEcontas() + unidade
           + QStringLiteral(" LEFT JOIN PESSOA P ON P.PESCOD = O.REOPESSOA"
                            " LEFT JOIN ENTIDADE EN ON EN.ENTCOD = (SELECT MIN(ENTCOD) FROM ENTIDADE)"
                            " LEFT JOIN MOV_BANCO BM ON BM.MBACOD = ")
           + movimentoReceita(passe) + JuncoesContaPlanoAntigoEcontas(QStringLiteral("B"), conta);
}

QString camposReceita(PasseReceita passe)
{
    // A deduction ignores the revenue's own classification and takes the first non-null one among
    // its budget line's accounts, ordered by account. With none, the subquery gives null, which
    // the pass's recusaDocumento tests for. Both forms are cut to ten characters.
    const QString codigo = passe == PasseReceita::Deducao
                               ? QStringLiteral("(SELECT FIRST 1 LEFT(RC.ORCCLASSIFICACAO, 10) FROM ORCAMENTORECEITACONTA RC "
                                                "WHERE RC.ORCORCAMENTORECEITA = R.ORCCOD AND RC.ORCCLASSIFICACAO IS NOT NULL "
                                                "ORDER BY RC.ORCCONTA, RC.ORCCLASSIFICACAO)")
                               : QStringLiteral("LEFT(O.REOCLASSIFICACAO, 10)");
    // PAGADOR is the joined person's key, so its null tells credor that no person was found. BUSCA
    // names the branch taken, not its success: a revenue without an own movement but with
    // REOPAGAMENTO above 0 gets 1 even if that payment has no bank movement.
    return QStringLiteral("O.REOCOD, O.REOTALAO, O.REODATARECEITA, O.REOHISTORICO, O.REOVALOR, R.ORCPREVISAO, "
                          "R.ORCTIPORECEITA, U.UNDCODORGAOTCMPA, U.UNDTIPOADM, P.PESCOD AS PAGADOR, P.PESTIPO, P.PESCPF, "
                          "P.PESCNPJ, P.PESNOME, EN.ENTCNPJ, EN.ENTNOME, ")
           + FonteNatureza + QStringLiteral(", ") + codigo + QStringLiteral(" AS CODIGOEVENTO, IIF(")
           + movimentoProprio(passe)
           + QStringLiteral(" IS NOT NULL, 0, IIF(O.REOPAGAMENTO > 0, 1, IIF(O.REORPPAGAMENTO > 0, 2, 3))) AS BUSCA, ")
           + CamposBancoPlanoAntigoEcontas(QStringLiteral("B"));
}

// The payer's document and name: the person's CPF zero-filled or CNPJ; rule
// A puts the entity's CNPJ and name in place of a document of one blank and
// leaves both without a value for a missing person, rule B leaves both empty.
QVariant credor(const FonteLinhaEcontas &f, bool regraA, bool nome)
{
    // The two empty results aren't interchangeable: rule A's has no value at all, in the passes
    // that list DOC_CREDOR and NOME_CREDOR as required columns, while rule B's is a present but
    // empty string.
    if (f.documento.nulo(QStringLiteral("PAGADOR")))
        return regraA ? QVariant() : QVariant(QString(QLatin1String("")));
    const int tipo = int(f.documento.valor(QStringLiteral("PESTIPO")).toLongLong());
    const QString cpf = campo(f, "PESCPF");
    const QString cnpj = campo(f, "PESCNPJ");
    // The CNPJ must be exactly one blank: an empty string or two blanks don't match, and type 2 is
    // exempt. The test doesn't depend on nome, so the document and the name always come from the
    // same party, either the entity or the person.
    if (regraA && tipo != 2 && cnpj == QLatin1String(" "))
        return nome ? campo(f, "ENTNOME") : campo(f, "ENTCNPJ");
    return nome ? campo(f, "PESNOME") : DocumentoCredorEcontas(tipo, cpf, cnpj);
}

// The account of a row: the item's credit or debit account, an empty one
// replaced (with fallback) by the plan account of the movement's bank account.
V contaItem(bool credito, bool reserva)
{
    // Captures by value because the function object outlives this call. Without an item the
    // account starts empty, as with an item whose account is blank, so both reach the fallback.
    return V::pela([credito, reserva](const FonteLinhaEcontas &f) {
        const QString conta = f.item ? (credito ? f.item->credito : f.item->debito).toString().left(11) : QString();
        // Trimming serves the test alone; an account that passes is returned as cut to 11
        // characters. Without reserva a blank account goes out as it is, which is the case for the
        // credit row of a collection.
        if (reserva && conta.trimmed().isEmpty())
            return ContaBancoPlanoAntigoEcontas(f.documento, QStringLiteral("B"));
        return conta;
    });
}

bool contaBancaria(const QString &conta, PasseReceita passe)
{
    return conta.startsWith(QLatin1String("11111")) || conta.startsWith(QLatin1String("11112"))
           || (passe != PasseReceita::Anulacao && conta.startsWith(QLatin1String("11113")));
}

// The rows of an item: side, account and fallback of each, then the bank
// columns the row's account decides.
std::vector<LinhaFixaEcontas> parReceita(PasseReceita passe)
{
    struct Linha {
        const char *operacao;
        bool credito;
        bool reserva;
    };
    // The array order is the order of the rows. An annulment swaps the accounts to reverse the
    // collection: for an item with debit account A and credit account B, the collection gives C on
    // B then D on A, while the annulment gives D on B then C on A. Operation and account side are
    // therefore separate fields.
    const std::array<Linha, 2> linhas = passe == PasseReceita::Deducao      ? std::array{Linha{"D", false, true}, Linha{"C", true, true}}
                                        : passe == PasseReceita::Arrecadacao ? std::array{Linha{"C", true, false}, Linha{"D", false, true}}
                                                                             : std::array{Linha{"D", true, true}, Linha{"C", false, true}};
    BancoPlanoAntigoEcontas regra;
    regra.prefixo = QStringLiteral("B");
    regra.transacao = TransacaoPlanoAntigoEcontas::Nenhuma;
    regra.aplicacao = passe != PasseReceita::Anulacao;
    // Built once per pass and copied into both rows; the prefix "B" must match the one given to
    // the joins and fields in juncoesReceita and camposReceita.
    const ColunasEcontas banco = ColunasBancoPlanoAntigoEcontas(regra);
    // The revenue's transaction: "2" and the movement's number, which a
    // collection row on another account than a bank's leaves.
    const auto transacao = [passe](const FonteLinhaEcontas &f) {
        // Reads the account from the row being built, not from the item, so a fallback bank
        // account counts too. COD_CONTA has to be set before the columns that call this, which is
        // why it heads the row's column list. A deduction short-circuits to true whatever its
        // account.
        return passe == PasseReceita::Deducao || contaBancaria(f.linha.texto(QStringLiteral("COD_CONTA")), passe);
    };
    std::vector<LinhaFixaEcontas> par;
    for (const Linha &l : linhas) {
        LinhaFixaEcontas fixa;
        fixa.colunas = {{QStringLiteral("COD_CONTA"), contaItem(l.credito, l.reserva)},
                        {QStringLiteral("OPERACAO_CONTABIL"), fixo(l.operacao)}};
        fixa.colunas.insert(fixa.colunas.end(), banco.begin(), banco.end());
        // The annulment gets no transaction columns of its own here. In a collection the rows may
        // differ: a debit row on an account starting "11111" gets type "2" and the movement's
        // number, while a credit row on an account starting "4" gets "0" and one blank.
        if (passe != PasseReceita::Anulacao) {
            fixa.colunas.emplace_back(QStringLiteral("TIPO_TRANSACAO"), V::pela([transacao](const FonteLinhaEcontas &f) {
                                          return transacao(f) ? QStringLiteral("2") : QStringLiteral("0");
                                      }));
            fixa.colunas.emplace_back(QStringLiteral("NUM_TRANSACAO"), V::pela([transacao](const FonteLinhaEcontas &f) {
                                          if (!transacao(f))
                                              return QStringLiteral(" ");
                                          // The bank document and its digit are joined before the
                                          // cut, so "123456" and "7" give "1234567", and a long
                                          // document can lose its digit. A result of exactly eight
                                          // blanks becomes "semdoc  ", of the same width; blanks
                                          // of another length stay as they are.
                                          const QString numero =
                                              (campo(f, "BMBANUMDOCUMENTO") + campo(f, "BMBADIGITO")).left(15);
                                          return numero == QLatin1String("        ") ? QStringLiteral("semdoc  ") : numero;
                                      }));
        }
        par.push_back(std::move(fixa));
    }
    return par;
}

PasseConstrutorEcontas passeReceita(PasseReceita passe)
{
    const bool anulacao = passe == PasseReceita::Anulacao;
    const QString periodo = anulacao ? QStringLiteral(" WHERE A.ROADATA BETWEEN :DTI AND :DTF")
                                     : QStringLiteral(" WHERE O.REODATARECEITA BETWEEN :DTI AND :DTF");
    // The deduction's join makes one document per movement of subtype 'X', so a revenue with two
    // such movements appears twice, each time with its own MBAVALOR. The annulment starts from its
    // own table and reaches the revenue through ROARECEITAORC.
    const QString fonte = anulacao ? QStringLiteral("RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC O ON O.REOCOD = A.ROARECEITAORC")
                          : passe == PasseReceita::Deducao
                              ? QStringLiteral("RECEITA_ORC O JOIN MOV_BANCO DX ON DX.MBACODRECEITAORC = O.REOCOD "
                                               "AND DX.MBASUBTIPOLANC = 'X'")
                              : QStringLiteral("RECEITA_ORC O");
    PasseConstrutorEcontas p;
    // The bar counts the revenue (or annulments) on the unit of its budget
    // line, every managing unit's.
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ")
                    + (anulacao ? fonte : QStringLiteral("RECEITA_ORC O"))
                    + QStringLiteral(" JOIN ORCAMENTORECEITA R ON R.ORCCOD = ") + LinhaOrcamentoReceitaEcontas()
                    + QStringLiteral(" JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = R.ORCORGAOUNIDADE") + periodo;
    p.contagemSemUnidade = true;
    // The deduction's count statement leaves out DX and so counts the same revenue as the
    // collection's. Both passes run in one builder, and the count is switched off for the
    // deduction alone.
    p.semContagem = passe == PasseReceita::Deducao;
    // The extra fields are those the date, value and history settings below name for the pass;
    // removing one here would leave campoData, campoValor, campoHistorico or the VALOR column
    // without its source.
    p.sqlDocumentos = QStringLiteral("SELECT ") + camposReceita(passe)
                      + (anulacao                            ? QStringLiteral(", A.ROACOD, A.ROADATA, A.ROAVALOR, A.ROAJUSTIFICATIVA")
                         : passe == PasseReceita::Deducao ? QStringLiteral(", DX.MBACOD AS DEDUCAO, DX.MBAVALOR")
                                                          : QString())
                      + QStringLiteral(" FROM ") + fonte + juncoesReceita(passe) + periodo;
    p.orgaoDocumento = anulacao ? QStringLiteral("U.UNDCODORGAO") : QStringLiteral("O.REOORGAO");
    p.unidadeDocumento = anulacao ? QStringLiteral("U.UNDCODIGO") : QStringLiteral("O.REOUNIDADE");
    // A deduction needs the second key because REOCOD repeats when a revenue has several 'X'
    // movements; without it their order would be left to the database.
    p.ordemDocumentos = anulacao ? QStringLiteral(" ORDER BY A.ROACOD")
                        : passe == PasseReceita::Deducao ? QStringLiteral(" ORDER BY O.REOCOD, DX.MBACOD")
                                                         : QStringLiteral(" ORDER BY O.REOCOD");
    p.campoData = anulacao ? QStringLiteral("ROADATA") : QStringLiteral("REODATARECEITA");
    p.campoValor = anulacao ? QStringLiteral("ROAVALOR") : passe == PasseReceita::Deducao ? QStringLiteral("MBAVALOR")
                                                                                          : QStringLiteral("REOVALOR");
    p.campoHistorico = anulacao ? QStringLiteral("ROAJUSTIFICATIVA") : QStringLiteral("REOHISTORICO");
    p.campoDocumento = QStringLiteral("REOTALAO");
    p.camposDocumento.pessoa = QStringLiteral("REOPESSOA");
    p.lote = PosicaoLoteEcontas::Nenhum;

    // These differ for a deduction. With a revenue of 1000 and an 'X' movement of 200, VALOR works
    // on 200 and VELOTESTE on 1000; under a forecast of -5000 VALOR becomes -200 and VELOTESTE
    // stays 1000. The lambdas keep only the pointers, which is sound because string literals last
    // for the whole program.
    const char *velo = anulacao ? "ROAVALOR" : "REOVALOR";
    const char *quanto = anulacao ? "ROAVALOR" : passe == PasseReceita::Deducao ? "MBAVALOR" : "REOVALOR";
    const bool regraA = !anulacao;
    p.colunas = {
        // Negated under a negative forecast; VELOTESTE the revenue as stored.
        {QStringLiteral("VALOR"), V::pela([quanto](const FonteLinhaEcontas &f) {
             const Currency v = valor(f, quanto);
             return ValorTextoEcontas(valor(f, "ORCPREVISAO") < Currency() ? -v : v);
         })},
        {QStringLiteral("VELOTESTE"), V::pela([velo](const FonteLinhaEcontas &f) { return valor(f, velo).toDecimalString(); })},
        {QStringLiteral("ESFERA_ORCAMENTARIA"), esferaReceita()},
        {QStringLiteral("TIPO_ADMINISTRACAO"), doCampo("UNDTIPOADM")},
        {QStringLiteral("COD_FONTE_RECURSO"), fonteNatureza()},
        {QStringLiteral("TIPO_DOC_PROCESSADO"), fixo(anulacao ? "02" : "01")},
        {QStringLiteral("DOC_CREDOR"), V::pela([regraA](const FonteLinhaEcontas &f) { return credor(f, regraA, false); })},
        {QStringLiteral("NOME_CREDOR"), V::pela([regraA](const FonteLinhaEcontas &f) { return credor(f, regraA, true); })},
        {QStringLiteral("MODALIDADE_EMPENHO"), fixo("0")},
        {QStringLiteral("TIPO_DOC_FISCAL"), fixo("00")},
        // Not bound: the refused insert's finding names them.
        {QStringLiteral("REOTALAO"), doCampo("REOTALAO")},
        {QStringLiteral("REOCOD"), doCampo("REOCOD")},
    };
    ColunasSemClassificacaoEcontas(p.colunas);
    if (passe == PasseReceita::Deducao)
        p.colunas.emplace_back(QStringLiteral("BRANCO2"), fixo("Receita Orçamentária DED"));
    else if (passe == PasseReceita::Arrecadacao)
        p.colunas.emplace_back(QStringLiteral("BRANCO2"), V::pela([](const FonteLinhaEcontas &f) {
                                   // BUSCA 0 (own movement) and 3 (no payment to look under) share
                                   // the default text; only revenue withheld on a payment is
                                   // labelled as a deduction.
                                   switch (f.documento.valor(QStringLiteral("BUSCA")).toInt()) {
                                   case 1:
                                       return texto("Receita Orçamentária Ded Pagamento");
                                   case 2:
                                       return texto("Receita Orçamentária Ded Restos a Pagar");
                                   default:
                                       return texto("Receita Orçamentária");
                                   }
                               }));
    // Goes with rule A, under which a missing payer leaves both columns without a value; the
    // annulment's rule B fills them with empty strings instead and doesn't require them.
    if (regraA)
        p.colunasObrigatorias = {QStringLiteral("DOC_CREDOR"), QStringLiteral("NOME_CREDOR")};
    // A deduction whose budget line has no classification account looks up nothing.
    if (passe == PasseReceita::Deducao)
        p.recusaDocumento = [](const FonteLinhaEcontas &f) { return f.documento.nulo(QStringLiteral("CODIGOEVENTO")); };

    // The items are looked up by a fixed text and the document's CODIGOEVENTO, and the pair from
    // parReceita supplies the rows, reading its accounts from the item found.
    ConsultaEventoAntigoEcontas consulta;
    consulta.texto = QStringLiteral("ARRECADACAO DA RECEITA");
    consulta.codigo = [](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("CODIGOEVENTO")); };
    consulta.contasObrigatorias = anulacao;
    consulta.par = parReceita(passe);
    p.eventosAntigos = {consulta};
    return p;
}

// Every failed insert but a key's logged under "R-100" with the revenue's
// receipt and code.
TratamentoInsercaoEcontas tratamentoReceita()
{
    TratamentoInsercaoEcontas t;
    t.politica = PoliticaInsercaoEcontas::RegistradaExcetoChaves;
    t.tabela = QStringLiteral("R-100");
    t.relacao = texto("Arrecadação");
    // These name columns, not values: passeReceita adds REOTALAO and REOCOD to the pass's columns
    // for this purpose, so they must keep the same names there.
    t.ocorrencia1 = QStringLiteral("REOTALAO");
    t.ocorrencia2 = QStringLiteral("REOCOD");
    return t;
}

// --- Additional credits --------------------------------------------------------------------

// The event text of a credit's kind and the keys of a raising detail by the
// first of its funding amounts above zero.
struct TipoCreditoAntigo {
    const char *tipo;
    const char *evento;
    // The position is the meaning: chaveCredito picks a key by the index of the amount in its own
    // recursos array, so the two arrays must keep the same order and length.
    std::array<const char *, 4> chaves;   // annulment, credit operation, surplus, excess
};

const TipoCreditoAntigo TiposCredito[] = {
    {"S", "CREDITOS SUPLEMENTARES",
     {"ADICIONAR - SUPL - NORM", "ADICIONAR - SUPL - OPER", "ADICIONAR - SUPL - SUPER", "ADICIONAR - SUPL - EXC"}},
    {"E", "CREDITOS EXTRAORDINARIOS",
     {"ADICIONAR - EXTR - NORM", "ADICIONAR - EXTR - OPER", "ADICIONAR - EXTR - SUPER", "ADICIONAR - EXTR - EXC"}},
    {"X", "CREDITOS ESPECIAIS",
     {"ADICIONAR - ESP - NORM", "ADICIONAR - ESP - OPER", "ADICIONAR - ESP - SUPER", "ADICIONAR - ESP - EXC"}},
};

// The comparison is exact and case-sensitive, so callers trim the type first. The pointer leads
// into the static table and needs no release; null means an unknown type, which both callers turn
// into an error.
const TipoCreditoAntigo *tipoCredito(const QString &tipo)
{
    for (const TipoCreditoAntigo &t : TiposCredito)
        if (tipo == QLatin1String(t.tipo))
            return &t;
    return nullptr;
}

// Declared as never returning, so callers may use the looked-up type right after the null check,
// and chaveCredito may end on this call without a return value.
[[noreturn]] void semEvento(const FonteLinhaEcontas &f, const QString &motivo)
{
    throw VarneoError(texto("Crédito adicional %1, detalhe %2: %3")
                          .arg(campo(f, "CADCREDITOADICIONAL"), campo(f, "CADCOD"), motivo));
}

// The kind: the detail's own, or an annulling detail's credit's first
// detail by descending CADTIPO.
QVariant eventoCredito(const FonteLinhaEcontas &f)
{
    const QString tipo = campo(f, "CADTIPO").trimmed();
    // "A" sorts below "E", "S" and "X", so in descending order a raising detail comes before the
    // annulling ones. A credit with details "A" and "S" gives "S", and its annulling detail gets
    // "CREDITOS SUPLEMENTARES". If the credit has only "A" details, the lookup finds nothing and
    // the error is raised.
    const QString doCredito = tipo == QLatin1String("A") ? campo(f, "TIPOCREDITO").trimmed() : tipo;
    const TipoCreditoAntigo *t = tipoCredito(doCredito);
    if (!t)
        semEvento(f, texto("tipo \"%1\" sem evento de crédito").arg(doCredito));
    return QString::fromLatin1(t->evento);
}

QVariant chaveCredito(const FonteLinhaEcontas &f)
{
    // An annulling detail has one key whatever its credit's kind; eventoCredito still tells the
    // kinds apart through the event text. Its funding amounts aren't examined.
    const QString tipo = campo(f, "CADTIPO").trimmed();
    if (tipo == QLatin1String("A"))
        return QStringLiteral("ANULAR");
    const TipoCreditoAntigo *t = tipoCredito(tipo);
    if (!t)
        semEvento(f, texto("tipo \"%1\" sem evento de crédito").arg(tipo));
    // The first positive amount wins, even if a later one is larger. For type "S" with annulment
    // 0, credit operation 0, surplus 500 and excess 200, index 2 is chosen and the key is
    // "ADICIONAR - SUPL - SUPER". Zero and negative amounts are passed over.
    const char *recursos[] = {"CADANULACAO", "CADCREDITO", "CADSUPERAVIT", "CADEXCESSO"};
    for (size_t i = 0; i < t->chaves.size(); ++i)
        if (valor(f, recursos[i]) > Currency())
            return QString::fromLatin1(t->chaves[i]);
    // Reached when none of the four amounts is positive. Raising the error keeps the detail from
    // being looked up under an arbitrary key.
    semEvento(f, texto("nenhum recurso (anulação, operação de crédito, superávit, excesso) acima de zero"));
}

// The appropriation's element group: its first character and five zeros.
QVariant grupoElemento(const FonteLinhaEcontas &f) { return campo(f, "DOTELEMENTO").left(1) + QStringLiteral("00000"); }

// An appropriation's tables: its project or activity, programme and unit.
const QString JuncoesDotacao = QStringLiteral(
    " JOIN PROJETOSATIVIDADES J ON J.PRJNUMIDENT = D.DOTNUMIDENT"
    " JOIN PROGRAMAS P ON P.PROCODIGO = D.DOTCODPROGRAMA"
    " JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = D.DOTCODORGAO AND U.UNDCODIGO = D.DOTCODUNIDADE");
// Needs the aliases D, P, J and U, so a query using these fields must have DOTACOES as D and
// append JuncoesDotacao. Those are inner joins: an appropriation without its project, programme or
// unit isn't selected.
const QString CamposDotacao = QStringLiteral(
    "D.DOTREDUZIDO, D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, D.DOTCODTIPO, D.DOTCODPROJETO, "
    "D.DOTELEMENTO, D.DOTVALOR, P.PRONOME, J.PRJNOME, U.UNDTIPOADM, U.UNDCODORGAOTCMPA");

}

DescricaoConstrutorEcontas ReceitaPlanoAntigoEcontas()
{
    DescricaoConstrutorEcontas d = DescricaoPlanoAntigoEcontas(QStringLiteral("B100REC"), texto("100 Receita dedução para FUNDEB "),
                                                               texto("Receita Orçamentária"), texto("Receita Orçamentária"));
    PasseConstrutorEcontas deducao = passeReceita(PasseReceita::Deducao);
    deducao.legenda = texto("100 Receita dedução para FUNDEB ");
    PasseConstrutorEcontas arrecadacao = passeReceita(PasseReceita::Arrecadacao);
    arrecadacao.legenda = texto("100 Receita execução da arrecadação ");
    // The deduction pass comes first, matching the description's own caption, which is the same
    // text as that pass's legend. Each pass carries its own legend because the two share one
    // description.
    d.passes = {deducao, arrecadacao};
    d.tratamento100 = tratamentoReceita();
    return d;
}

DescricaoConstrutorEcontas AnulacaoReceitaPlanoAntigoEcontas()
{
    DescricaoConstrutorEcontas d = DescricaoPlanoAntigoEcontas(
        QStringLiteral("B100aREC"), texto("100 Anulação Receita execução da arrecadação "),
        texto("Anulação Receita Orçamentária "), texto("Receita Orçamentária"));
    // A single pass, so it sets no legend of its own; the insert handling is the same as for the
    // revenue, since the annulment pass also carries REOTALAO and REOCOD.
    d.passes = {passeReceita(PasseReceita::Anulacao)};
    d.tratamento100 = tratamentoReceita();
    return d;
}

DescricaoConstrutorEcontas OrcamentoDespesaPlanoAntigoEcontas()
{
    DescricaoConstrutorEcontas d = DescricaoPlanoAntigoEcontas(QStringLiteral("B100ORC"), texto(" Reg100 Orçamento Despesa"),
                                                               texto("Orçamento da Despesa "), texto("Conta Contábil"));
    // Holds the tables and the filter together, so the count and the selection cover the same
    // appropriations. Zero, negative and null values are left out.
    const QString tabelas = QStringLiteral("DOTACOES D") + JuncoesDotacao + QStringLiteral(" WHERE D.DOTVALOR > 0");
    PasseConstrutorEcontas p;
    p.ativo = primeiroQuadrimestre;
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + tabelas;
    p.sqlDocumentos = QStringLiteral("SELECT ") + CamposDotacao + QStringLiteral(" FROM ") + tabelas;
    p.orgaoDocumento = QStringLiteral("D.DOTCODORGAO");
    p.unidadeDocumento = QStringLiteral("D.DOTCODUNIDADE");
    p.ordemDocumentos = QStringLiteral(" ORDER BY D.DOTREDUZIDO");
    p.campoValor = QStringLiteral("DOTVALOR");
    p.lote = PosicaoLoteEcontas::Nenhum;
    p.colunas = {{QStringLiteral("DATA_LANCAMENTO"), V::pela(inicioExercicio)},
                 {QStringLiteral("COMPLEMENTO_HIS_PADRAO"),
                  fixo("Pelo registro da despesa fixada aprovada pela Lei Orçamentária Anual")}};
    ColunasSemDocumentoEcontas(p.colunas);
    ConsultaEventoAntigoEcontas consulta;
    consulta.texto = QStringLiteral("DESPESA FIXADA");
    // Only the first character of the element counts: "339030" and "319011" both give "300000",
    // and "449052" gives "400000". An empty element gives just "00000".
    consulta.codigo = grupoElemento;
    consulta.contasObrigatorias = true;
    p.eventosAntigos = {consulta};
    d.passes = {p};
    return d;
}

DescricaoConstrutorEcontas OrcamentoReceitaPlanoAntigoEcontas()
{
    // The caption stays the appropriation builder's, which runs just before.
    DescricaoConstrutorEcontas d = DescricaoPlanoAntigoEcontas(QStringLiteral("B100orec"), texto(" Reg100 Orçamento Despesa"),
                                                               texto("Orçamento da Receita "), texto("Conta Contábil"));
    d.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    const QString tabelas = QStringLiteral("ORCAMENTORECEITA R JOIN UNIDADEORCAMENTARIA U ON U.UNDUNIFICADO = R.ORCORGAOUNIDADE");
    PasseConstrutorEcontas p;
    p.ativo = primeiroQuadrimestre;
    // The condition filters nothing, so zero forecasts are counted here although the selection
    // below leaves them out; the count can therefore be higher than the number of documents. The
    // selection keeps negative forecasts.
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + tabelas + QStringLiteral(" WHERE 1 = 1");
    p.sqlDocumentos = QStringLiteral("SELECT R.ORCCOD, R.ORCPREVISAO, R.ORCTIPORECEITA, U.UNDTIPOADM, U.UNDCODORGAOTCMPA, ")
                      + FonteNatureza + QStringLiteral(" FROM ") + tabelas + QStringLiteral(" WHERE R.ORCPREVISAO <> 0");
    p.orgaoDocumento = QStringLiteral("R.ORCORGAO");
    p.unidadeDocumento = QStringLiteral("R.ORCUNIDADE");
    p.ordemDocumentos = QStringLiteral(" ORDER BY R.ORCCOD");
    p.campoValor = QStringLiteral("ORCPREVISAO");
    p.lote = PosicaoLoteEcontas::Nenhum;
    p.colunas = {
        {QStringLiteral("DATA_LANCAMENTO"), V::pela(inicioExercicio)},
        {QStringLiteral("COD_EVENTO"), fixo("1001")},
        {QStringLiteral("COD_HISTORICO_PADRAO"), fixo("11000")},
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), fixo("Pelo registro da receita orçada aprovada pela Lei Orçamentária Anual")},
        // The amount without its sign; VELOTESTE keeps it.
        {QStringLiteral("VALOR"), V::pela([](const FonteLinhaEcontas &f) {
             // A forecast of -300 is passed on as 300. This differs from the revenue passes, where
             // a negative forecast flips the sign of the amount rather than removing it.
             const Currency v = valor(f, "ORCPREVISAO");
             return ValorTextoEcontas(v < Currency() ? -v : v);
         })},
        {QStringLiteral("ESFERA_ORCAMENTARIA"), esferaReceita()},
        {QStringLiteral("TIPO_ADMINISTRACAO"), doCampo("UNDTIPOADM")},
        {QStringLiteral("COD_FONTE_RECURSO"), fonteNatureza()},
    };
    ColunasSemClassificacaoEcontas(p.colunas);
    ColunasSemDocumentoEcontas(p.colunas);
    // The debit row checked and dropped when refused; the credit row
    // unchecked, its refusal ending the run.
    LinhaFixaEcontas debito;
    debito.colunas = {{QStringLiteral("COD_CONTA"), fixo("19111010000")}, {QStringLiteral("OPERACAO_CONTABIL"), fixo("D")}};
    LinhaFixaEcontas credito;
    credito.colunas = {{QStringLiteral("COD_CONTA"), fixo("29111000000")}, {QStringLiteral("OPERACAO_CONTABIL"), fixo("C")}};
    credito.verificaConta = false;
    credito.semGuarda = true;
    // These two rows stand in for an event lookup: the pass has no eventosAntigos, and its event
    // and standard history codes are fixed columns above. The accounts are the same for every
    // budget line, debit first.
    p.linhasFixas = {debito, credito};
    d.passes = {p};
    return d;
}

DescricaoConstrutorEcontas CreditoAdicionalPlanoAntigoEcontas()
{
    DescricaoConstrutorEcontas d = DescricaoPlanoAntigoEcontas(QStringLiteral("B100AC"), texto(" Reg100 Abertura de Crédito"),
                                                               texto("Abertura de Crádito "), texto("Conta Contábil"));
    d.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    // Relies on DescricaoPlanoAntigoEcontas having filled ordenadorData; dereferencing it while
    // empty would be undefined behaviour.
    d.ordenadorData->procura = true;
    // The document is the detail, not the credit, so a credit of three details gives three
    // documents. The period is tested on the decree's date, the same field campoData names below.
    const QString tabelas = QStringLiteral(
                                "CREDITOADICIONALDETALHE T JOIN CREDITOADICIONAL C ON C.CRACOD = T.CADCREDITOADICIONAL"
                                " JOIN DOTACOES D ON D.DOTREDUZIDO = T.CADDOTACAO")
                            + JuncoesDotacao + QStringLiteral(" WHERE C.CRADATADECRETO BETWEEN :DTI AND :DTF");
    PasseConstrutorEcontas p;
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + tabelas;
    // The kind of an annulling detail's credit: its first detail by descending CADTIPO.
    p.sqlDocumentos = QStringLiteral("SELECT T.CADCOD, T.CADCREDITOADICIONAL, T.CADTIPO, T.CADVALOR, T.CADANULACAO, "
                                     "T.CADCREDITO, T.CADSUPERAVIT, T.CADEXCESSO, C.CRADATADECRETO, "
                                     "(SELECT FIRST 1 T2.CADTIPO FROM CREDITOADICIONALDETALHE T2 "
                                     "WHERE T2.CADCREDITOADICIONAL = T.CADCREDITOADICIONAL ORDER BY T2.CADTIPO DESC) "
                                     "AS TIPOCREDITO, ")
                      + CamposDotacao + QStringLiteral(" FROM ") + tabelas;
    p.orgaoDocumento = QStringLiteral("D.DOTCODORGAO");
    p.unidadeDocumento = QStringLiteral("D.DOTCODUNIDADE");
    p.ordemDocumentos = QStringLiteral(" ORDER BY T.CADCOD");
    p.campoData = QStringLiteral("CRADATADECRETO");
    p.campoValor = QStringLiteral("CADVALOR");
    p.lote = PosicaoLoteEcontas::Nenhum;
    // The history text is the one of the event item found for the detail, and is empty when the
    // row has no item.
    p.colunas = {{QStringLiteral("COMPLEMENTO_HIS_PADRAO"),
                  V::pela([](const FonteLinhaEcontas &f) { return f.item ? f.item->texto : QString(); })}};
    ColunasSemDocumentoEcontas(p.colunas);
    ConsultaEventoAntigoEcontas consulta;
    // Three keys come from the document here, where the other builders use a fixed text and one
    // code. A detail of type "E" funded by excess on element "449052" looks for "CREDITOS
    // EXTRAORDINARIOS", "ADICIONAR - EXTR - EXC" and "400000". The first two functions throw when
    // the detail has no matching kind or funding.
    consulta.textoDocumento = eventoCredito;
    consulta.codigo = chaveCredito;
    consulta.codigo2 = grupoElemento;
    consulta.contasObrigatorias = true;
    p.eventosAntigos = {consulta};
    // Once more after the last detail.
    p.passoFinal = 1;
    d.passes = {p};
    return d;
}
