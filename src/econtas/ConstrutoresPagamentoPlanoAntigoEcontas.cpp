// The entry builders of the old plan for money that leaves or moves between
// bank accounts: budget payments and their reversals, remains-to-pay
// payments, extra-budget revenue and payments and bank transfers; and the
// bank columns their rows take from the movement or account found for them.
#include "econtas/LancamentosEcontas.h"
#include "platform/Text.h"

#include <algorithm>
#include <functional>
#include <optional>

// --- The bank columns of the old plan -------------------------------------------------

namespace {

// The first letters of each name decide its table in CamposBancoPlanoAntigoEcontas: MBA the
// movement, AGE the agency, anything else the account. A field added here must fit that scheme and
// is then selected by each query that uses the helper.
const QStringList CamposBanco = {QStringLiteral("MBATIPDOCUMENTO"), QStringLiteral("MBANUMDOCUMENTO"),
                                 QStringLiteral("MBADIGITO"),       QStringLiteral("CONCONTAPLANO"),
                                 QStringLiteral("CONNUMERO"),       QStringLiteral("CONDV"),
                                 QStringLiteral("AGEBANCO"),        QStringLiteral("AGENUMERO"),
                                 QStringLiteral("AGEDV")};

QString vazio() { return QString(QLatin1String("")); }

// A missing field can come as a null text; the column rules pass it through here so that the
// column gets an empty text instead of a null.
QString naoNulo(const QString &texto) { return texto.isNull() ? vazio() : texto; }

// A number written with at least the given digits, zero-filled; a text that
// is not a number keeps its characters, zero-filled on the left.
QString comDigitos(const QString &valor, int digitos)
{
    // Leading zeros are removed first so that the width is counted from the significant digits:
    // "00237" with 3 digits gives "237", "0045" gives "045".
    QString texto = valor.trimmed();
    // The size test leaves one zero standing, so "000" becomes "0" and is filled up again. An
    // empty text also passes the digit test, but the loop does nothing with it.
    if (std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }))
        while (texto.size() > 1 && texto.startsWith(QLatin1Char('0')))
            texto.remove(0, 1);
    // An empty text counts as zero, so a bank that was not found is written "000" and not left
    // blank.
    return CompletaComZeros(QString(digitos, QLatin1Char('0')), texto.isEmpty() ? QStringLiteral("0") : texto);
}

QString tipoTransacao(const QString &documento)
{
    // "9" becomes "2" here, except under the SemCheque rule, where ColunasBancoPlanoAntigoEcontas
    // answers before this is called.
    const QString t = documento.trimmed();
    if (t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3"))
        return t;
    return t == QLatin1String("9") ? QStringLiteral("2") : QStringLiteral("0");
}

}

bool BancoAchadoPlanoAntigoEcontas(const RegistroEcontas &documento, const QString &prefixo)
{
    // The field is 1 or null, as CamposBancoPlanoAntigoEcontas selects it, so the query must have
    // selected the bank fields under the same prefix.
    return !documento.nulo(prefixo + QStringLiteral("ACHADO"));
}

QString ContaBancoPlanoAntigoEcontas(const RegistroEcontas &documento, const QString &prefixo)
{
    // Cut at 11 characters. When the bank was not found the field is null along with the others of
    // its prefix, and the result is an empty text.
    return naoNulo(documento.texto(prefixo + QStringLiteral("CONCONTAPLANO")).left(11));
}

QString JuncoesBancoPlanoAntigoEcontas(const QString &prefixo, const QString &movimento, const QString &conta)
{
    // The prefix makes the aliases: "BR_" gives BR_M for the movement, BR_C for its account and
    // BR_A for the agency. The movement may be a column or a whole subquery in parentheses, and
    // the account argument is the column of the movement that holds the side wanted.
    return QStringLiteral(" LEFT JOIN MOV_BANCO %1M ON %1M.MBACOD = %2").arg(prefixo, movimento)
           + JuncoesContaPlanoAntigoEcontas(prefixo, prefixo + QStringLiteral("M.") + conta);
}

QString JuncoesContaPlanoAntigoEcontas(const QString &prefixo, const QString &conta, const QString &condicao)
{
    // The extra condition belongs to the ON of the account, so an account that fails it is treated
    // as not found and the document keeps its row. The agency hangs on the account, so a missing
    // account leaves the agency null too.
    return QStringLiteral(" LEFT JOIN CONTA %1C ON %1C.CONCOD = %2%3 LEFT JOIN AGENCIA %1A ON %1A.AGECOD = %1C.CONAGENCIA")
        .arg(prefixo, conta, condicao.isEmpty() ? QString() : QStringLiteral(" AND ") + condicao);
}

QString CamposBancoPlanoAntigoEcontas(const QString &prefixo, bool movimento)
{
    // Despite its name, the text is the SQL condition for not found. Testing the agency covers a
    // missing account as well, since the agency is joined through it.
    const QString achado = movimento ? QStringLiteral("%1A.AGECOD IS NULL OR %1M.MBACOD IS NULL").arg(prefixo)
                                     : QStringLiteral("%1A.AGECOD IS NULL").arg(prefixo);
    // The test is repeated in each field, so a bank found in part, such as an account without an
    // agency, yields nulls throughout and never a mixture.
    QStringList campos{QStringLiteral("IIF(%1, NULL, 1) AS %2ACHADO").arg(achado, prefixo)};
    for (const QString &campo : CamposBanco) {
        // Without a movement there is no alias ending in M in the query, so its fields must not be
        // selected.
        const bool doMovimento = campo.startsWith(QLatin1String("MBA"));
        if (doMovimento && !movimento)
            continue;
        // With prefix "BR_", MBADIGITO is read from BR_M and selected as BR_MBADIGITO, while AGEDV
        // is read from BR_A and selected as BR_AGEDV.
        const QChar alias = doMovimento ? QLatin1Char('M') : campo.startsWith(QLatin1String("AGE")) ? QLatin1Char('A') : QLatin1Char('C');
        const QString tabela = prefixo + alias;
        campos << QStringLiteral("IIF(%1, NULL, %2.%3) AS %4%3").arg(achado, tabela, campo, prefixo);
    }
    return campos.join(QStringLiteral(", "));
}

QString PrimeiroMovimentoPlanoAntigoEcontas(const QString &ligacao, const QString &valor, const QString &lado)
{
    // The lowest MBACOD on the link whose account on the given side has an agency; null when there
    // is none. The value is placed in the text as SQL, so it is a column of the outer query such
    // as R.RPGCOD, not a literal from a user.
    return QStringLiteral("(SELECT FIRST 1 X.MBACOD FROM MOV_BANCO X JOIN CONTA XC ON XC.CONCOD = X.%3 "
                          "JOIN AGENCIA XA ON XA.AGECOD = XC.CONAGENCIA WHERE X.%1 = %2 ORDER BY X.MBACOD)")
        .arg(ligacao, valor, lado);
}

// Makes the bank columns of a row for the bank found under the rule's prefix and, when the rule
// asks for them, the two transaction columns. The query must have selected the prefix's fields
// with CamposBancoPlanoAntigoEcontas.
ColunasEcontas ColunasBancoPlanoAntigoEcontas(const BancoPlanoAntigoEcontas &regra)
{
    enum class Coluna { Banco, Agencia, Conta };
    const auto banco = [regra](Coluna coluna) {
        return ValorColunaEcontas::pela([regra, coluna](const FonteLinhaEcontas &f) -> QVariant {
            // COD_CONTA is read from the row being filled, so the row has to list it ahead of
            // these columns.
            const QString conta = f.linha.texto(QStringLiteral("COD_CONTA"));
            if (regra.porConta) {
                // An account "11111..." gets the fixed nines: "999" as bank and ten nines as
                // agency and account number.
                if (conta.startsWith(QLatin1String("11111")))
                    return coluna == Coluna::Banco ? QStringLiteral("999") : QStringLiteral("9999999999");
                // "11112..." keeps the real bank data, and "11113..." does so when aplicacao is
                // set. Any other account gets "000" and a space, so "61213040000" shows no bank.
                const bool mantem = conta.startsWith(QLatin1String("11112"))
                                    || (regra.aplicacao && conta.startsWith(QLatin1String("11113")));
                if (!mantem)
                    return coluna == Coluna::Banco ? QStringLiteral("000") : QStringLiteral(" ");
            }
            // From here the data come from the bank found. When none was found the fields are
            // empty and comDigitos turns them into zeros: "000" for the bank and nine zeros for
            // the other two.
            const RegistroEcontas &d = f.documento;
            const auto campo = [&](const char *nome) { return d.texto(regra.prefixo + QLatin1String(nome)); };
            switch (coluna) {
            case Coluna::Banco:
                return comDigitos(campo("AGEBANCO"), 3);
            case Coluna::Agencia:
                // Nine digits and then the check digit: "1234" with "5" gives "0000012345".
                return comDigitos(campo("AGENUMERO"), 9) + campo("AGEDV");
            case Coluna::Conta:
                return comDigitos(campo("CONNUMERO"), 9) + campo("CONDV");
            }
            return {};
        });
    };
    ColunasEcontas colunas{{QStringLiteral("BANCO"), banco(Coluna::Banco)},
                           {QStringLiteral("AGENCIA"), banco(Coluna::Agencia)},
                           {QStringLiteral("CONTA_CORRENTE"), banco(Coluna::Conta)}};
    // The row then sets no transaction columns, which leaves those of the pass, as
    // passeTransferencia needs for its fixed type "2".
    if (regra.transacao == TransacaoPlanoAntigoEcontas::Nenhuma)
        return colunas;
    // Holds when the rule is SemCheque and the document type is "9". Type and number both ask it,
    // so they change together: "0" with a space instead of "2" with the document number.
    const auto cheque = [regra](const RegistroEcontas &d) {
        return regra.transacao == TransacaoPlanoAntigoEcontas::SemCheque
               && d.texto(regra.prefixo + QStringLiteral("MBATIPDOCUMENTO")).trimmed() == QLatin1String("9");
    };
    const auto tipo = [regra, cheque](const FonteLinhaEcontas &f) -> QVariant {
        if (cheque(f.documento))
            return QStringLiteral("0");
        return tipoTransacao(f.documento.texto(regra.prefixo + QStringLiteral("MBATIPDOCUMENTO")));
    };
    const auto numero = [regra, cheque](const FonteLinhaEcontas &f) -> QVariant {
        if (cheque(f.documento))
            return QStringLiteral(" ");
        // Number and digit are joined with nothing between them; two missing fields give an empty
        // text.
        return naoNulo(f.documento.texto(regra.prefixo + QStringLiteral("MBANUMDOCUMENTO"))
                       + f.documento.texto(regra.prefixo + QStringLiteral("MBADIGITO")));
    };
    colunas.push_back({QStringLiteral("TIPO_TRANSACAO"), ValorColunaEcontas::pela(tipo)});
    colunas.push_back({QStringLiteral("NUM_TRANSACAO"), ValorColunaEcontas::pela(numero)});
    return colunas;
}

// --- The builders ------------------------------------------------------------------------

namespace {

using V = ValorColunaEcontas;

// Captions and messages here have accented letters, as in "Transferência", so the literals are
// read as UTF-8.
QString texto(const char *t) { return QString::fromUtf8(t); }
V fixo(const char *t) { return V::fixo(texto(t)); }

// The first 11 characters of a field of the document.
V onzeDe(const char *campo)
{
    // The field name is turned into a QString once and copied into the rule, so nothing refers to
    // the caller's pointer later.
    return V::pela([c = texto(campo)](const FonteLinhaEcontas &f) -> QVariant {
        return naoNulo(f.documento.texto(c).left(11));
    });
}

// The plan account of the bank account found under the prefix.
V contaBanco(const QString &prefixo)
{
    // Empty when the bank was not found; the passes for remains to pay and extra-budget payments
    // report that case through semLancamentoBancario.
    return V::pela([prefixo](const FonteLinhaEcontas &f) -> QVariant {
        return ContaBancoPlanoAntigoEcontas(f.documento, prefixo);
    });
}

// A row of a fixed table: side, account, event, standard history and label,
// with the bank columns that follow its account.
struct LinhaTabela {
    const char *operacao;
    V conta;
    const char *evento;
    const char *historico;
    // Without a label the row has no BRANCO2 column at all, which is different from an empty one.
    std::optional<V> rotulo;
};

LinhaFixaEcontas linhaTabela(const LinhaTabela &l, const ColunasEcontas &banco = {})
{
    // The order matters: the bank columns and the label of a transfer both read COD_CONTA from the
    // row, so the account comes before them and the label last.
    LinhaFixaEcontas f;
    f.colunas = {{QStringLiteral("OPERACAO_CONTABIL"), fixo(l.operacao)},
                 {QStringLiteral("COD_CONTA"), l.conta},
                 {QStringLiteral("COD_EVENTO"), fixo(l.evento)},
                 {QStringLiteral("COD_HISTORICO_PADRAO"), fixo(l.historico)}};
    f.colunas.insert(f.colunas.end(), banco.begin(), banco.end());
    if (l.rotulo)
        f.colunas.push_back({QStringLiteral("BRANCO2"), *l.rotulo});
    return f;
}

// The finding of a row whose bank movement was not found (every row).
AchadoLinhaEcontas semLancamentoBancario(const QString &prefixo, const char *tabela, const char *erro, const char *campo1,
                                         const char *campo2)
{
    // The test goes by the prefix's ACHADO field, so it also reports a movement that exists but
    // whose account has no agency.
    AchadoLinhaEcontas a;
    a.quando = [prefixo](const FonteLinhaEcontas &f) { return !BancoAchadoPlanoAntigoEcontas(f.documento, prefixo); };
    a.tabela = texto(tabela);
    a.relacao = texto(tabela);
    a.erro = texto(erro);
    a.ocorrencia1 = [c = texto(campo1)](const FonteLinhaEcontas &f) { return QVariant(f.documento.texto(c)); };
    a.ocorrencia2 = [c = texto(campo2)](const FonteLinhaEcontas &f) { return QVariant(f.documento.texto(c)); };
    a.cadaLinha = true;
    return a;
}

// The date field of the document as DATA_NOTA.
V dataDe(const char *campo)
{
    // Shared by the passes that write the entry's own date; the reversal of a payment takes
    // DATA_NOTA from the liquidation instead.
    return V::pela([c = texto(campo)](const FonteLinhaEcontas &f) -> QVariant {
        return DataTextoEcontas(f.documento.valor(c).toDate());
    });
}

// The officer of the entry date sought for every row, with a finding per
// row under the TABELA given.
OrdenadorDataEcontas ordenadorDaData(const char *tabela = nullptr)
{
    // Without a name the table of the finding stays as the type sets it.
    OrdenadorDataEcontas o;
    o.procura = true;
    if (tabela)
        o.tabela = texto(tabela);
    return o;
}

PasseConstrutorEcontas passe(const QString &sqlContagem, const QString &sqlDocumentos, const char *data, const char *valor,
                             const char *historico, const char *documento)
{
    // Sets what the passes of this section share: the two queries, the four field names and no
    // batch row. The unit filter and the order are kept out of the query text and set by the
    // caller in their own fields.
    PasseConstrutorEcontas p;
    p.sqlContagem = sqlContagem;
    p.sqlDocumentos = sqlDocumentos;
    p.campoData = texto(data);
    p.campoValor = texto(valor);
    p.campoHistorico = texto(historico);
    p.campoDocumento = texto(documento);
    p.lote = PosicaoLoteEcontas::Nenhum;
    return p;
}

// Names alias G, the link between budget unit and managing unit, so the document query has to join
// UND_ORC_UND_GES under that alias.
const QString PeloGestor = QStringLiteral("G.UOGUNIDADEGESTORA = :UG");

// --- Remains to pay -----------------------------------------------------------------------

const QString BancoRestos = QStringLiteral("BR_");

PasseConstrutorEcontas passeRestos()
{
    // Shared by the count and the document query. The link to the managing unit is left out here
    // and added to the document query alone.
    const QString fontes = QStringLiteral(
        " FROM RPPAGAMENTO R JOIN RPEMPENHO E ON E.RPECOD = R.RPGRPEMPENHO JOIN PESSOA S ON S.PESCOD = E.RPEPESSOA "
        "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = E.RPEORGAOATUAL AND U.UNDCODIGO = E.RPEUNIDADEATUAL");
    const QString periodo = QStringLiteral(" WHERE R.RPGDATA BETWEEN :DTI AND :DTF");
    // The bank is that of the payment's first movement on the credit side. It is joined with outer
    // joins, so a payment without one still gives its rows, with zeros for the bank and a finding.
    PasseConstrutorEcontas p = passe(
        QStringLiteral("SELECT COUNT(*)") + fontes + periodo,
        QStringLiteral("SELECT R.RPGCOD, R.RPGDATA, R.RPGVALOR, R.RPGDOC, R.RPGHISTORICO, E.RPEPESSOA, U.UNDCODORGAOTCMPA, ")
            + CamposBancoPlanoAntigoEcontas(BancoRestos) + fontes
            + QStringLiteral(" JOIN UND_ORC_UND_GES G ON G.UOGORGAO = U.UNDCODORGAO AND G.UOGUNIDADE = U.UNDCODIGO")
            + JuncoesBancoPlanoAntigoEcontas(BancoRestos,
                                             PrimeiroMovimentoPlanoAntigoEcontas(QStringLiteral("MBARPPAGAMENTO"),
                                                                                 QStringLiteral("R.RPGCOD"),
                                                                                 QStringLiteral("MBACONTACREDITO")),
                                             QStringLiteral("MBACONTACREDITO"))
            + periodo,
        "RPGDATA", "RPGVALOR", "RPGHISTORICO", "RPGDOC");
    // A budget unit may be linked to several managing units, and the join to G would then repeat
    // the payment; the filter keeps the link of the run's unit.
    p.filtroUnidade = PeloGestor;
    // The count query has no alias G, so the unit filter cannot be applied to it and its total
    // covers payments of other units too.
    p.contagemSemUnidade = true;
    p.ordemDocumentos = QStringLiteral(" ORDER BY R.RPGCOD");
    p.camposDocumento.pessoa = QStringLiteral("RPEPESSOA");
    p.colunas = ColunasBancariasEcontas();
    p.colunas.insert(p.colunas.end(), {{QStringLiteral("TIPO_DOC_PROCESSADO"), fixo("07")},
                                       {QStringLiteral("DATA_NOTA"), dataDe("RPGDATA")}});
    // SemCheque writes type "0" and a blank number for a document of type "9"; the extra-budget
    // payments leave the rule's transaction setting as it comes.
    BancoPlanoAntigoEcontas regra{BancoRestos};
    regra.transacao = TransacaoPlanoAntigoEcontas::SemCheque;
    const ColunasEcontas banco = ColunasBancoPlanoAntigoEcontas(regra);
    // Two balanced pairs on the payment's amount: a debit and a credit between fixed accounts,
    // then the debit of "21216010100" against the bank account the money left.
    p.linhasFixas = {linhaTabela({"D", fixo("19582020000"), "5229", "27300", {}}, banco),
                     linhaTabela({"C", fixo("29520000000"), "5229", "27300", {}}, banco),
                     linhaTabela({"D", fixo("21216010100"), "5229", "27300", {}}, banco),
                     linhaTabela({"C", contaBanco(BancoRestos), "5229", "27300", {}}, banco)};
    p.ordenadorData = ordenadorDaData();
    // It looks at the same prefix as the rows, so a finding goes with the rows whose bank account
    // is empty.
    p.achados = {semLancamentoBancario(BancoRestos, "Pagamento Restos a Pagar", "Pagamento sem lançamento bancário",
                                       "RPGDOC", "RPGCOD")};
    return p;
}

// --- Extra-budget movements ---------------------------------------------------------------------

const QString FontesExtra = QStringLiteral(
    " FROM MOVIMENTO_EXTRA M JOIN CONTAS_EXTRAORC X ON X.CEOCODIGOSEQ = M.MOECONTAEXTRA "
    "JOIN PESSOA S ON S.PESCOD = M.MOEPESSOA "
    "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = M.MOEORGAO AND U.UNDCODIGO = M.MOEUNIDADE");
// The list ends without a comma, so the extra fields passed to passeExtra must begin with one.
const QString CamposExtra = QStringLiteral(
    "M.MOECOD, M.MOEDATA, M.MOEVALOR, M.MOEHISTORICO, M.MOEPROCESSODESPESA, M.MOETALAORECEITA, M.MOEPESSOA, "
    "X.CEOCOD, X.CEONOME, X.CEOCONTAPLANOECONTAS, U.UNDCODORGAOTCMPA");

// The movements with a number in the field (a null or blank one is not read).
PasseConstrutorEcontas passeExtra(const char *numero, const QString &campos, const QString &juncoes)
{
    // The filter names columns of M alone, so the same text serves the count and the document
    // query.
    const QString filtro = QStringLiteral(" WHERE M.MOEDATA BETWEEN :DTI AND :DTF AND M.%1 <> ''").arg(texto(numero));
    // The order of the pieces is fixed: the callers' joins refer to M, and the filter must close
    // the text because the unit filter and the order are given separately.
    PasseConstrutorEcontas p = passe(QStringLiteral("SELECT COUNT(*)") + FontesExtra + filtro,
                                     QStringLiteral("SELECT ") + CamposExtra + campos + FontesExtra
                                         + QStringLiteral(" JOIN UND_ORC_UND_GES G ON G.UOGORGAO = U.UNDCODORGAO "
                                                          "AND G.UOGUNIDADE = U.UNDCODIGO")
                                         + juncoes + filtro,
                                     "MOEDATA", "MOEVALOR", "MOEHISTORICO", "MOEPROCESSODESPESA");
    p.filtroUnidade = PeloGestor;
    // As with the remains to pay, the count lacks alias G and cannot be limited to the managing
    // unit.
    p.contagemSemUnidade = true;
    p.ordemDocumentos = QStringLiteral(" ORDER BY M.MOECOD");
    p.camposDocumento.pessoa = QStringLiteral("MOEPESSOA");
    p.colunas = ColunasBancariasEcontas();
    p.colunas.push_back({QStringLiteral("DATA_NOTA"), dataDe("MOEDATA")});
    return p;
}

const QString BancoExtra = QStringLiteral("BX_");

PasseConstrutorEcontas passePagamentoExtra()
{
    // Selects the movements with an expense process and finds the bank each was paid from: its
    // first movement whose credit account has an agency.
    PasseConstrutorEcontas p = passeExtra(
        "MOEPROCESSODESPESA", QStringLiteral(", ") + CamposBancoPlanoAntigoEcontas(BancoExtra),
        JuncoesBancoPlanoAntigoEcontas(BancoExtra,
                                       PrimeiroMovimentoPlanoAntigoEcontas(QStringLiteral("MBACODRECDESEXT"),
                                                                           QStringLiteral("M.MOECOD"),
                                                                           QStringLiteral("MBACONTACREDITO")),
                                       QStringLiteral("MBACONTACREDITO")));
    p.colunas.push_back({QStringLiteral("TIPO_DOC_PROCESSADO"), fixo("07")});
    const ColunasEcontas banco = ColunasBancoPlanoAntigoEcontas({BancoExtra});
    // A pair between two fixed accounts, then the debit of the extra-budget account's own plan
    // account against the credit of the bank. The numbered labels tell the four rows of a payment
    // apart.
    p.linhasFixas = {linhaTabela({"D", fixo("29320000000"), "5265", "25000", fixo("Pagamento Extra D1")}, banco),
                     linhaTabela({"C", fixo("19329020000"), "5265", "25000", fixo("Pagamento Extra C2")}, banco),
                     linhaTabela({"D", onzeDe("CEOCONTAPLANOECONTAS"), "5265", "25000", fixo("Pagamento Extra D3")}, banco),
                     linhaTabela({"C", contaBanco(BancoExtra), "5265", "25000", fixo("Pagamento Extra Fin ")}, banco)};
    p.ordenadorData = ordenadorDaData();
    // The payment is still written when no bank was found, with an empty account on its last row,
    // and this finding reports it by process and key.
    p.achados = {semLancamentoBancario(BancoExtra, "Pagamento Extra", "Pagamento sem lançamento bancário",
                                       "MOEPROCESSODESPESA", "MOECOD")};
    return p;
}

const QString BancoDeposito = QStringLiteral("BD_");   // the deposit's bank movement
// The debit account of the first item (by key) of the paid-expense event of
// each code.
const QString PrimeirosItensPagos = QStringLiteral(
    "(SELECT COD_CODIGO, COD_PCONTAS_D FROM (SELECT V.COD_CODIGO, I.COD_PCONTAS_D, ROW_NUMBER() OVER "
    "(PARTITION BY V.COD_CODIGO ORDER BY V.COD_EVENTO, I.RDB$DB_KEY) AS ORDEM FROM C_EVENTO V "
    "JOIN C_EVENTO_ITE I ON I.COD_EVENTO = V.COD_EVENTO WHERE V.TEL_EVENTO = 'DESPESA PAGA - ORCAMENTARIA') "
    "WHERE ORDEM = 1)");
// The retained payment's commitment (budget or former year) and the event of
// its nature.
const QString JuncoesRetencao = QStringLiteral(
    " LEFT JOIN PAGAMENTO RG ON RG.PAGCOD = M.MOEPAGAMENTO LEFT JOIN EMPENHO RE ON RE.EMPCOD = RG.PAGEMPENHO"
    " LEFT JOIN RPPAGAMENTO RR ON RR.RPGCOD = M.MOERPPAGAMENTO LEFT JOIN RPEMPENHO RRE ON RRE.RPECOD = RR.RPGRPEMPENHO"
    " LEFT JOIN %1 EP ON EP.COD_CODIGO = SUBSTRING(RE.EMPNATUREZA FROM 1 FOR 2) || '0000'"
    " LEFT JOIN %1 ER ON ER.COD_CODIGO = SUBSTRING(RRE.RPENATUREZA FROM 1 FOR 2) || '0000'").arg(PrimeirosItensPagos);
// Which account the deposit settles, and whether the extra-budget account's
// plan account is in the plan.
const QString CamposDeposito = QStringLiteral(
    ", CASE WHEN COALESCE(M.MOEPAGAMENTO, 0) >= 1 THEN 1 WHEN COALESCE(M.MOERPPAGAMENTO, 0) >= 1 THEN 2 ELSE 3 END "
    "AS RETENCAO, "
    "IIF(EXISTS (SELECT 1 FROM PLANOCONTAS C WHERE C.PLCCONTA = X.CEOCONTAPLANOECONTAS), 1, 0) AS COM_PLANO, ");

// The account a deposit settles: a retention of a budget payment or of a
// remains-to-pay payment the debit account of the paid-expense event of its
// commitment's nature, any other deposit the plan account of the bank
// account its bank movement debits; empty when none is found.
V contaDepositada()
{
    // A retention on a budget payment whose nature is "339039" looks for code "330000" (the first
    // two digits and "0000") and takes the debit account of that event's first item. A deposit
    // linked to neither kind of payment goes to the bank account instead.
    return V::pela([](const FonteLinhaEcontas &f) -> QVariant {
        const RegistroEcontas &d = f.documento;
        // The number comes from the CASE in CamposDeposito, which tests the budget payment first;
        // the two have to change together.
        switch (d.valor(QStringLiteral("RETENCAO")).toInt()) {
        case 1:
            return naoNulo(d.texto(QStringLiteral("EVENTO_PAGAMENTO")).left(11));
        case 2:
            return naoNulo(d.texto(QStringLiteral("EVENTO_RESTOS")).left(11));
        default:
            return ContaBancoPlanoAntigoEcontas(d, BancoDeposito);
        }
    });
}

PasseConstrutorEcontas passeReceitaExtra()
{
    // CamposDeposito begins and ends with a comma, so the two event fields and the bank fields can
    // follow it directly. The joins for retentions are outer ones and PrimeirosItensPagos has one
    // row per code, so the events neither drop nor repeat a receipt.
    PasseConstrutorEcontas p = passeExtra(
        "MOETALAORECEITA",
        CamposDeposito + QStringLiteral("EP.COD_PCONTAS_D AS EVENTO_PAGAMENTO, ER.COD_PCONTAS_D AS EVENTO_RESTOS, ")
            + CamposBancoPlanoAntigoEcontas(BancoDeposito),
        JuncoesRetencao + JuncoesBancoPlanoAntigoEcontas(BancoDeposito,
                                       PrimeiroMovimentoPlanoAntigoEcontas(QStringLiteral("MBACODRECDESEXT"),
                                                                           QStringLiteral("M.MOECOD"),
                                                                           QStringLiteral("MBACONTADEBITO")),
                                       QStringLiteral("MBACONTADEBITO")));
    // Receipts are selected by MOETALAORECEITA, but their document number is the process number,
    // empty when there is none.
    p.colunas.insert(p.colunas.end(),
                     {{QStringLiteral("NUM_DOCUMENTO"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
                           return naoNulo(f.documento.texto(QStringLiteral("MOEPROCESSODESPESA")));
                       })},
                      {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
                           const RegistroEcontas &d = f.documento;
                           // The text is cut at 300 characters before the invalid ones are
                           // removed, with the prefix "Rec. Extra - " counted in.
                           return naoNulo(RemoveCaracteresInvalidos(
                               (QStringLiteral("Rec. Extra - ") + d.texto(QStringLiteral("CEONOME")) + QStringLiteral(" - ")
                                + d.texto(QStringLiteral("MOEHISTORICO")))
                                   .left(300)));
                       })}});
    // No bank columns are passed, so these rows leave them to the pass. The first two rows credit
    // the extra-budget account and debit the account the deposit settles; the last two are a pair
    // of fixed accounts.
    p.linhasFixas = {linhaTabela({"C", onzeDe("CEOCONTAPLANOECONTAS"), "4011", "15500", {}}),
                     linhaTabela({"D", contaDepositada(), "5001", "12000", {}}),
                     linhaTabela({"C", fixo("29320000000"), "4011", "15500", {}}),
                     linhaTabela({"D", fixo("19329020000"), "4011", "15500", {}})};
    p.ordenadorData = ordenadorDaData();
    // The extra-budget account's plan account is checked, by equality, not the row's.
    p.verificaConta = VerificacaoContaEcontas{};
    AchadoLinhaEcontas semPlano;
    // COM_PLANO is 1 when PLANOCONTAS has an account equal to the whole CEOCONTAPLANOECONTAS, not
    // to its first 11 characters as written in the row.
    semPlano.quando = [](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("COM_PLANO")).toInt() != 1; };
    semPlano.tabela = QStringLiteral("Conta Extra");
    semPlano.relacao = QStringLiteral("Plano de Contas");
    semPlano.erro = QStringLiteral("Conta Inexistente");
    // The finding shows the account of the row it is raised on, which for three of the four rows
    // is not the one that failed; CEOCOD in the second occurrence identifies the extra-budget
    // account.
    semPlano.ocorrencia1 = [](const FonteLinhaEcontas &f) { return QVariant(f.linha.texto(QStringLiteral("COD_CONTA"))); };
    semPlano.ocorrencia2 = [](const FonteLinhaEcontas &f) { return QVariant(f.documento.texto(QStringLiteral("CEOCOD"))); };
    // The test depends on the document alone, so a receipt with a missing plan account is reported
    // for each of its rows.
    semPlano.cadaLinha = true;
    p.achados = {semPlano};
    return p;
}

// --- Bank transfers ----------------------------------------------------------------------------------

const QString ContaPropria = QStringLiteral("CP_");     // the credit account, of the run's managing unit
// passeDebito joins both sides of a transfer in one query, so they need different prefixes to keep
// aliases and field names apart.
const QString ContaDebitada = QStringLiteral("CD_");    // the debit account
const QString ContaCreditada = QStringLiteral("CC_");   // the credit account

// The account's organ and unit, compared joined, linked to a managing unit
// by the condition.
QString ligadaA(const QString &conta, const QString &condicao)
{
    // Organ and unit are compared as one text: "01" and "02" match a link of "0102". The condition
    // brings its own operator; with "<> :UG" one link to another managing unit is enough.
    return QStringLiteral("EXISTS (SELECT 1 FROM UND_ORC_UND_GES L WHERE L.UOGORGAO || L.UOGUNIDADE = "
                          "%1.CONORGAO || %1.CONUNIDADEORCAMENTARIA AND L.UOGUNIDADEGESTORA %2)")
        .arg(conta, condicao);
}

// The transfers of the period by the selection's account (alias C): the
// movement's debit or credit account.
PasseConstrutorEcontas passeTransferencia(const char *conta, const QString &campos, const QString &juncoes)
{
    // The account is joined with an inner join, so a transfer without an account on the chosen
    // side is not read. Its unit supplies UNDCODORGAOTCMPA.
    const QString fontes = QStringLiteral(
        " FROM MOV_BANCO M JOIN CONTA C ON C.CONCOD = M.%1 "
        "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = C.CONORGAO AND U.UNDCODIGO = C.CONUNIDADEORCAMENTARIA")
                               .arg(texto(conta));
    // There is no count query for transfers; a fixed total of 100 is set below in its place.
    PasseConstrutorEcontas p = passe(
        QString(),
        QStringLiteral("SELECT M.MBACOD, M.MBADATALANCA, M.MBAHISTORICO, M.MBAVALOR, M.MBANUMDOCUMENTO, M.MBADIGITO, "
                       "C.CONCONTAPLANO, U.UNDCODORGAOTCMPA, ")
            + campos + fontes + juncoes
            + QStringLiteral(" WHERE (M.MBATRANSFERENCIA = '1' OR M.MBATIPOMOVIMENTO = 'T') "
                             "AND M.MBADATALANCA BETWEEN :DTI AND :DTF"),
        "MBADATALANCA", "MBAVALOR", "MBAHISTORICO", "MBANUMDOCUMENTO");
    // Alias C is the account on the selected side, so each of the two passes picks the transfers
    // in which that side belongs to the run's managing unit.
    p.filtroUnidade = ligadaA(QStringLiteral("C"), QStringLiteral("= :UG"));
    p.ordemDocumentos = QStringLiteral(" ORDER BY M.MBACOD");
    p.totalRegistros = 100;
    // A transfer has no creditor, so no person is read and the creditor columns below get
    // constants.
    p.camposDocumento.pessoa.clear();
    p.colunas = ColunasBancariasEcontas();
    p.colunas.insert(p.colunas.end(),
                     {{QStringLiteral("NUM_DOCUMENTO"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
                           // The document column keeps the first 10 characters of the number,
                           // NUM_TRANSACAO the first 14 followed by the digit.
                           return naoNulo(f.documento.texto(QStringLiteral("MBANUMDOCUMENTO")).left(10));
                       })},
                      {QStringLiteral("DOC_CREDOR"), fixo("00000000000000")},
                      {QStringLiteral("NOME_CREDOR"), fixo(" ")},
                      {QStringLiteral("TIPO_TRANSACAO"), fixo("2")},
                      {QStringLiteral("NUM_TRANSACAO"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
                           return naoNulo(f.documento.texto(QStringLiteral("MBANUMDOCUMENTO")).left(14)
                                          + f.documento.texto(QStringLiteral("MBADIGITO")));
                       })}});
    return p;
}

// "Transferência bancária" on a row of an account "11113", "Aplicação
// Financeira" on any other.
V rotuloTransferencia()
{
    // The label follows the account of its own row, so the two rows of one transfer may differ:
    // "11112..." on one side and "11113..." on the other give one label each.
    return V::pela([](const FonteLinhaEcontas &f) -> QVariant {
        return f.linha.texto(QStringLiteral("COD_CONTA")).startsWith(QLatin1String("11113"))
                   ? texto("Transferência bancária")
                   : texto("Aplicação Financeira");
    });
}

// Into an account of the unit: the giving account (or the account of the
// transfers received from another unit) credited, the receiving one debited.
PasseConstrutorEcontas passeDebito()
{
    // The condition on the giving account names CP_C, the alias that
    // JuncoesContaPlanoAntigoEcontas makes from the prefix. It is part of the join, so money from
    // another managing unit leaves the CP_ fields null and does not drop the transfer.
    PasseConstrutorEcontas p = passeTransferencia(
        "MBACONTADEBITO",
        CamposBancoPlanoAntigoEcontas(ContaPropria, false) + QStringLiteral(", ")
            + CamposBancoPlanoAntigoEcontas(ContaDebitada, false),
        JuncoesContaPlanoAntigoEcontas(ContaPropria, QStringLiteral("M.MBACONTACREDITO"),
                                       ligadaA(ContaPropria + QLatin1Char('C'), QStringLiteral("= :UG")))
            + JuncoesContaPlanoAntigoEcontas(ContaDebitada, QStringLiteral("M.MBACONTADEBITO")));
    p.legenda = texto("100 Transferência Bancária Débito ");
    // Both flags are on: bank data appear on rows of accounts "11112" and "11113", the nines on
    // "11111", and "000" with blanks on anything else.
    BancoPlanoAntigoEcontas propria{ContaPropria, TransacaoPlanoAntigoEcontas::Nenhuma, true, true};
    BancoPlanoAntigoEcontas debitada{ContaDebitada, TransacaoPlanoAntigoEcontas::Nenhuma, true, true};
    // When the giving account is not found under CP_, "61213040000" stands in for it; it begins
    // with none of the bank prefixes, so its row carries no bank data.
    const V giving = V::pela([](const FonteLinhaEcontas &f) -> QVariant {
        return BancoAchadoPlanoAntigoEcontas(f.documento, ContaPropria) ? ContaBancoPlanoAntigoEcontas(f.documento, ContaPropria)
                                                                         : QStringLiteral("61213040000");
    });
    p.linhasFixas = {linhaTabela({"C", giving, "5779", "24000", rotuloTransferencia()}, ColunasBancoPlanoAntigoEcontas(propria)),
                     linhaTabela({"D", contaBanco(ContaDebitada), "5779", "24000", rotuloTransferencia()},
                                 ColunasBancoPlanoAntigoEcontas(debitada))};
    return p;
}

// Out of an account of the unit into one of another unit: the giving account
// credited against the account of the transfers granted.
PasseConstrutorEcontas passeCredito()
{
    // PARA_OUTRA is worked out in the query: 1 when the receiving account has an agency and its
    // unit is linked to another managing unit. The transfers are still read when it is 0 and then
    // give no rows.
    PasseConstrutorEcontas p = passeTransferencia(
        "MBACONTACREDITO",
        CamposBancoPlanoAntigoEcontas(ContaCreditada, false)
            + QStringLiteral(", IIF(EXISTS (SELECT 1 FROM CONTA D JOIN AGENCIA DA ON DA.AGECOD = D.CONAGENCIA "
                             "WHERE D.CONCOD = M.MBACONTADEBITO AND ")
            + ligadaA(QStringLiteral("D"), QStringLiteral("<> :UG")) + QStringLiteral("), 1, 0) AS PARA_OUTRA"),
        JuncoesContaPlanoAntigoEcontas(ContaCreditada, QStringLiteral("M.MBACONTACREDITO")));
    p.legenda = texto("100 Transferência Bancária Crédito ");
    // With both flags off, the two rows show the bank of the giving account, including the one on
    // "51213050000".
    const ColunasEcontas banco =
        ColunasBancoPlanoAntigoEcontas({ContaCreditada, TransacaoPlanoAntigoEcontas::Nenhuma, false, false});
    const CondicaoLinhaEcontas paraOutra = [](const FonteLinhaEcontas &f) {
        return f.documento.valor(QStringLiteral("PARA_OUTRA")).toInt() == 1;
    };
    // The credit takes CONCONTAPLANO of alias C, the account selected by the pass, so it is filled
    // even when that account has no agency and the CC_ fields are null.
    p.linhasFixas = {linhaTabela({"C", onzeDe("CONCONTAPLANO"), "5779", "24000", rotuloTransferencia()}, banco),
                     linhaTabela({"D", fixo("51213050000"), "5779", "24000", rotuloTransferencia()}, banco)};
    // The condition goes on both rows, since one alone would leave an unbalanced entry.
    for (LinhaFixaEcontas &l : p.linhasFixas)
        l.quando = paraOutra;
    return p;
}

// --- Budget payments and their reversals ---------------------------------------------------------------

const QString LegendaPagamento = texto(" Reg100 Pagamentos de Despesa Orçamentária");
const QString BancoPago = QStringLiteral("BP_");       // the payment's own bank movement
const QString BancoEstornado = QStringLiteral("BE_");  // the reversed payment's first bank movement

// An account of the row's event item, its first 11 characters; one shorter
// than that replaced when curta is given.
V contaDoItem(QVariant ItemEventoAntigoEcontas::*lado, std::function<QString(const FonteLinhaEcontas &)> curta = {})
{
    // The member pointer picks the credit or debit account of the item, so one rule serves both
    // sides. A row without an item is treated like an empty account.
    return V::pela([lado, curta](const FonteLinhaEcontas &f) -> QVariant {
        const QString conta = f.item ? (f.item->*lado).toString().trimmed() : QString();
        // With a replacement, "1111" or an empty account gives way to it; without one, a short
        // account is written as it is. Longer accounts are cut at 11.
        if (curta && conta.size() < 11)
            return curta(f);
        return naoNulo(conta.left(11));
    });
}

// The pair of every item of the paid-expense event of the appropriation's
// element (its first two digits and "0000").
ConsultaEventoAntigoEcontas despesaPaga(std::vector<LinhaFixaEcontas> par)
{
    ConsultaEventoAntigoEcontas c;
    c.texto = QStringLiteral("DESPESA PAGA - ORCAMENTARIA");
    // An element "339039" gives the code "330000".
    c.codigo = [](const FonteLinhaEcontas &f) -> QVariant {
        return f.documento.texto(QStringLiteral("DOTELEMENTO")).left(2) + QStringLiteral("0000");
    };
    c.par = std::move(par);
    return c;
}

// The row sets just the account, the side and the bank columns; history and document type come
// from the columns of the pass. COD_CONTA is listed first because the bank columns may read it.
LinhaFixaEcontas linhaPar(const char *operacao, V conta, const QString &banco)
{
    LinhaFixaEcontas l;
    l.colunas = {{QStringLiteral("COD_CONTA"), std::move(conta)}, {QStringLiteral("OPERACAO_CONTABIL"), fixo(operacao)}};
    const ColunasEcontas colunas = ColunasBancoPlanoAntigoEcontas({banco});
    l.colunas.insert(l.colunas.end(), colunas.begin(), colunas.end());
    return l;
}

// The item's history, the education fund's own for a FUNDEB commitment.
V historicoPagamento()
{
    return V::pela([](const FonteLinhaEcontas &f) -> QVariant {
        // EMPFUNDEB 1 gives "25200" and 2 gives "25300" whatever the item says; any other value,
        // null included, takes the item's own history.
        switch (f.documento.valor(QStringLiteral("EMPFUNDEB")).toInt()) {
        case 1:
            return QStringLiteral("25200");
        case 2:
            return QStringLiteral("25300");
        default:
            return f.item ? f.item->historico : QString();
        }
    });
}

// The invoice columns of a reversal from the liquidation it is read with:
// the field, its form and the text of an empty value (none: as read).
enum class FormaNota { Texto, Digitos, DezDigitos, Data, Mes, Valor };
struct ColunaNota {
    const char *coluna;
    const char *campo;
    FormaNota forma;
    // Null means that an empty result stays empty.
    const char *vazio;
};
// One line per column, so a new invoice column needs a line here and its LIQ field in the select
// list of passeEstorno.
const ColunaNota ColunasNota[] = {
    {"SERIE_NOTA", "LIQSERIENOTA", FormaNota::Texto, nullptr},
    {"NUMERO_NOTA", "LIQNUMERONOTA", FormaNota::DezDigitos, "0000000000"},
    {"DATA_NOTA", "LIQDATANOTA", FormaNota::Data, "00000000"},
    {"ICMS_DESTACADO", "LIQICMSDESTACADO", FormaNota::Valor, nullptr},
    {"ICMS_RETIDO", "LIQICMSRETIDO", FormaNota::Valor, nullptr},
    {"SERIE_SELO", "LIQSERIESELO", FormaNota::Texto, nullptr},
    {"NUMERO_SELO", "LIQSELOAUTENTICIDADE", FormaNota::Digitos, "0000000000"},
    {"REFERENCIA", "LIQDATA", FormaNota::Mes, nullptr},
    {"COD_CFOP", "LIQCFOP", FormaNota::Texto, "0000"},
    {"ISS_DESTACADO", "LIQISSDESTACADO", FormaNota::Valor, nullptr},
    {"INSS_DESTACADO", "LIQINSSRETIDO", FormaNota::Valor, nullptr},
    {"VALIDADE_NOTA", "LIQLIMITENOTA", FormaNota::Data, "00000000"},
};

ColunasEcontas colunasNota()
{
    ColunasEcontas colunas;
    // Each rule copies its table line. The line holds pointers to literals, so the copy stays
    // valid after the loop.
    for (const ColunaNota &c : ColunasNota)
        colunas.emplace_back(texto(c.coluna), V::pela([c](const FonteLinhaEcontas &f) -> QVariant {
                                 const QVariant v = f.documento.valor(texto(c.campo));
                                 QString r;
                                 switch (c.forma) {
                                 case FormaNota::Texto:
                                     r = v.isNull() ? QString() : v.toString();
                                     break;
                                 case FormaNota::Digitos:
                                     r = SoNumeros(v.toString());
                                     break;
                                 // Cut at 10 characters, the width of its default;
                                 // FormaNota::Digitos leaves the length as it is.
                                 case FormaNota::DezDigitos:
                                     r = SoNumeros(v.toString()).left(10);
                                     break;
                                 case FormaNota::Data:
                                     r = DataTextoEcontas(v.toDate());
                                     break;
                                 // The date text without its first two characters.
                                 case FormaNota::Mes:
                                     r = DataTextoEcontas(v.toDate()).mid(2);
                                     break;
                                 case FormaNota::Valor:
                                     r = ValorTextoEcontas(Currency::fromVariant(v));
                                     break;
                                 }
                                 // The default is applied to the formatted text, not to the field:
                                 // a number without a single digit ends up empty and becomes
                                 // "0000000000", just like a null one.
                                 return r.isEmpty() && c.vazio ? texto(c.vazio) : naoNulo(r);
                             }));
    return colunas;
}

// Per pair of a payment and one of its bank movements, in the payments'
// and then the movements' order: the item's credit account credited (a
// shorter one: the bank account's the money left) and its debit account
// debited (a shorter one: "21212000000"), on the movement's amount.
PasseConstrutorEcontas passePagamento()
{
    // The same filter goes into the count below, which has its own joins and does not use the bank
    // movements.
    const QString filtro = QStringLiteral("G.PAGDATA BETWEEN :DTI AND :DTF");
    // The inner join on M gives one document per bank movement and skips payments that have none.
    // The BP_ joins read that same movement again by its key, so the bank fields belong to the
    // movement whose amount is used. D is not joined here and has to come from
    // PasseDespesaEcontas.
    PasseConstrutorEcontas p = PasseDespesaEcontas(
        QStringLiteral("PAGAMENTO G JOIN MOV_BANCO M ON M.MBAPAGAMENTO = G.PAGCOD")
            + JuncoesBancoPlanoAntigoEcontas(BancoPago, QStringLiteral("M.MBACOD"), QStringLiteral("MBACONTACREDITO"))
            + QStringLiteral(" JOIN EMPENHO E ON E.EMPCOD = G.PAGEMPENHO"),
        QStringLiteral("G.PAGCOD, G.PAGDATA, G.PAGDOC, G.PAGHISTORICO, M.MBACOD, M.MBAVALOR, E.EMPFUNDEB, D.DOTELEMENTO, ")
            + CamposBancoPlanoAntigoEcontas(BancoPago),
        filtro, QStringLiteral("G.PAGCOD, M.MBACOD"));
    // The bar counts the payments' liquidations.
    p.sqlContagem = PasseDespesaEcontas(QStringLiteral("PAGAMENTO G JOIN EMPENHO E ON E.EMPCOD = G.PAGEMPENHO "
                                                       "JOIN LIQUIDACAO L ON L.LIQEMPENHO = E.EMPCOD"),
                                        QStringLiteral("G.PAGCOD"), filtro, QString())
                        .sqlContagem;
    p.campoData = QStringLiteral("PAGDATA");
    // A payment made through two bank movements of 60 and 40 gives one entry on each amount.
    p.campoValor = QStringLiteral("MBAVALOR");
    p.campoHistorico = QStringLiteral("PAGHISTORICO");
    p.campoDocumento = QStringLiteral("PAGDOC");
    // The assignment replaces whatever columns the pass had before.
    p.colunas = {{QStringLiteral("COD_HISTORICO_PADRAO"), historicoPagamento()},
                 {QStringLiteral("TIPO_DOC_PROCESSADO"), fixo("05")},
                 {QStringLiteral("TIPO_DOC_FISCAL"), fixo("00")}};
    // The event is looked up by the appropriation's element. A short credit account falls back on
    // the bank account found under BP_, so it follows the movement being written; if that was not
    // found either, it is empty.
    p.eventosAntigos = {despesaPaga(
        {linhaPar("C", contaDoItem(&ItemEventoAntigoEcontas::credito,
                                   [](const FonteLinhaEcontas &f) { return ContaBancoPlanoAntigoEcontas(f.documento, BancoPago); }),
                  BancoPago),
         linhaPar("D", contaDoItem(&ItemEventoAntigoEcontas::debito, [](const FonteLinhaEcontas &) {
                      return QStringLiteral("21212000000");
                  }),
                  BancoPago)})};
    // The documents already have a movement, so what this reports is a movement whose credit
    // account has no agency.
    p.achados = {semLancamentoBancario(BancoPago, "Pagamento de Empenho", "Processo sem lançamento bancário", "PAGDOC",
                                       "PAGDOC")};
    p.lote = PosicaoLoteEcontas::Nenhum;
    return p;
}

// Per pair of a reversal and one liquidation of the reversed payment's
// commitment, in the reversals' and then the liquidations' order: the bank
// "11112010200" debited with the payment's first bank movement, the item's
// debit account credited, with the liquidation's invoice.
PasseConstrutorEcontas passeEstorno()
{
    // Kept apart from the joins of the liquidations so that the document query can put the bank
    // joins between them while the count does without.
    const QString documentos = QStringLiteral("PAGAMENTOESTORNO A JOIN PAGAMENTO G ON G.PAGCOD = A.PAEPAGAMENTO");
    const QString liquidacoes =
        QStringLiteral(" JOIN EMPENHO E ON E.EMPCOD = G.PAGEMPENHO JOIN LIQUIDACAO L ON L.LIQEMPENHO = E.EMPCOD");
    const QString filtro = QStringLiteral("A.PAEDATA BETWEEN :DTI AND :DTF");
    // The bank subquery depends on G alone, so the liquidations of one reversal share the same BE_
    // bank: that of the payment's first movement.
    PasseConstrutorEcontas p = PasseDespesaEcontas(
        documentos
            + JuncoesBancoPlanoAntigoEcontas(BancoEstornado,
                                             PrimeiroMovimentoPlanoAntigoEcontas(QStringLiteral("MBAPAGAMENTO"),
                                                                                 QStringLiteral("G.PAGCOD"),
                                                                                 QStringLiteral("MBACONTACREDITO")),
                                             QStringLiteral("MBACONTACREDITO"))
            + liquidacoes,
        QStringLiteral("A.PAECOD, A.PAEDATA, A.PAEVALOR, G.PAGDOC, G.PAGHISTORICO, E.EMPFUNDEB, D.DOTELEMENTO, L.LIQCOD, "
                       "L.LIQDATA, L.LIQSERIENOTA, L.LIQNUMERONOTA, L.LIQDATANOTA, L.LIQICMSDESTACADO, L.LIQICMSRETIDO, "
                       "L.LIQSERIESELO, L.LIQSELOAUTENTICIDADE, L.LIQCFOP, L.LIQISSDESTACADO, L.LIQINSSRETIDO, "
                       "L.LIQLIMITENOTA, ")
            + CamposBancoPlanoAntigoEcontas(BancoEstornado),
        filtro, QStringLiteral("A.PAECOD, L.LIQCOD"));
    // The bar counts the reversals' liquidations of every managing unit.
    p.sqlContagem = PasseDespesaEcontas(documentos + liquidacoes, QStringLiteral("A.PAECOD"), filtro, QString()).sqlContagem;
    // The count is not limited to the managing unit, although the documents are.
    p.contagemSemUnidade = true;
    p.campoData = QStringLiteral("PAEDATA");
    p.campoValor = QStringLiteral("PAEVALOR");
    p.campoHistorico = QStringLiteral("PAGHISTORICO");
    p.campoDocumento = QStringLiteral("PAGDOC");
    // The invoice columns replace those of the pass; history and document types are then added
    // behind them.
    p.colunas = colunasNota();
    p.colunas.insert(p.colunas.end(), {{QStringLiteral("COD_HISTORICO_PADRAO"), historicoPagamento()},
                                       {QStringLiteral("TIPO_DOC_PROCESSADO"), fixo("06")},
                                       {QStringLiteral("TIPO_DOC_FISCAL"), fixo("09")}});
    // The sides are those of a payment turned round: the bank is debited, on a fixed account, and
    // the item's debit account is credited. No replacement is given for the latter, so a short
    // account is written as it is and a missing item leaves it empty.
    p.eventosAntigos = {despesaPaga({linhaPar("D", fixo("11112010200"), BancoEstornado),
                                     linhaPar("C", contaDoItem(&ItemEventoAntigoEcontas::debito), BancoEstornado)})};
    // The officer is looked up for the date of the reversal, and a finding goes under this table
    // name.
    p.ordenadorData = ordenadorDaData("Anul. Pagamento");
    p.lote = PosicaoLoteEcontas::Nenhum;
    return p;
}
}

DescricaoConstrutorEcontas PagamentoPlanoAntigoEcontas()
{
    DescricaoConstrutorEcontas d = DescricaoPlanoAntigoEcontas(QStringLiteral("B100PG"), LegendaPagamento,
                                                               texto("Pagamento Orçamentário "), QStringLiteral("Conta Contábil"));
    // The description comes with the general settings of the old plan; the builder adds its
    // passes. The other builders below work the same way.
    d.passes = {passePagamento()};
    return d;
}

DescricaoConstrutorEcontas EstornoPagamentoPlanoAntigoEcontas()
{
    // Reversals use the caption of the payments; the button and the label tell them apart.
    DescricaoConstrutorEcontas d = DescricaoPlanoAntigoEcontas(QStringLiteral("B100aPG"), LegendaPagamento,
                                                               texto("Anulação de Pagamento "), QStringLiteral("Conta Contábil"));
    d.passes = {passeEstorno()};
    return d;
}

DescricaoConstrutorEcontas PagamentoRestosPlanoAntigoEcontas()
{
    DescricaoConstrutorEcontas d = DescricaoPlanoAntigoEcontas(
        QStringLiteral("B100RP"), QStringLiteral(" Reg100 Pagamentos de Despesa restos a Pagar"),
        QStringLiteral("Pagamento de Restos a Pagar "), QStringLiteral("Conta Contábil"));
    // One pass, with four fixed rows for each payment and no event lookup.
    d.passes = {passeRestos()};
    return d;
}

DescricaoConstrutorEcontas PagamentoExtraPlanoAntigoEcontas()
{
    DescricaoConstrutorEcontas d = DescricaoPlanoAntigoEcontas(QStringLiteral("B100PEX"),
                                                               QStringLiteral(" Reg100 Pagamentos de Despesa Extra"),
                                                               QStringLiteral("Pagamento Extra"), QStringLiteral("Conta Contábil"));
    // The extra-budget payments and receipts of this plan are separate builders, but both rest on
    // passeExtra, so a change there affects the two.
    d.passes = {passePagamentoExtra()};
    return d;
}

DescricaoConstrutorEcontas ReceitaExtraPlanoAntigoEcontas()
{
    DescricaoConstrutorEcontas d = DescricaoPlanoAntigoEcontas(QStringLiteral("B100REX"), QStringLiteral(" Reg100 Receita Extra"),
                                                               QStringLiteral("Receita Extra "), QStringLiteral("Conta Extra"));
    // Its findings come from the pass itself, which checks the extra-budget account's plan account
    // and sets a default check for the accounts of the rows.
    d.passes = {passeReceitaExtra()};
    return d;
}

DescricaoConstrutorEcontas TransferenciaPlanoAntigoEcontas()
{
    DescricaoConstrutorEcontas d = DescricaoPlanoAntigoEcontas(
        QStringLiteral("B100TB"), texto("100 Transferência Bancária Débito "), texto("Aplicação Financeira"), QString());
    // No account check is made for transfers, whose rows mix bank accounts with the fixed accounts
    // of the two passes.
    d.verificaConta.ativa = false;
    // A transfer from unit A to unit B is written in two runs: A's run credits the bank against
    // "51213050000" in passeCredito, and B's run debits the bank against "61213040000" in
    // passeDebito. A transfer between two accounts linked to A alone comes out once, in
    // passeDebito, with both bank accounts.
    d.passes = {passeDebito(), passeCredito()};
    return d;
}
