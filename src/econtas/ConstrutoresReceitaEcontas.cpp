// The budget revenue builders of the layouts from 2015: the FUNDEB deductions
// and the collection of the period's receipts, and their annulments.
#include "econtas/LancamentosEcontas.h"
#include "platform/Text.h"

namespace {

using V = ValorColunaEcontas;

// Accented literals must come through here, because QString::fromLatin1, used elsewhere for plain
// ASCII codes and column names, would garble their UTF-8 bytes.
QString texto(const char *t) { return QString::fromUtf8(t); }

// Only the line of its own organ and unit.
const QString LinhaPropria = QStringLiteral(
    "(SELECT MIN(R1.ORCCOD) FROM ORCAMENTORECEITA R1 WHERE R1.ORCNATUREZARECEITA = O.REOCLASSIFICACAO "
    "AND R1.ORCORGAO = O.REOORGAO AND R1.ORCUNIDADE = O.REOUNIDADE)");

// The bank movement of a receipt (alias O), tried in order: a movement of the
// receipt whose debit account is a bank account; when the revenue was
// withheld on a payment, or else on a remains-to-pay payment, that payment's
// movement with the bank account on either side.
const QString MovimentoBanco = QStringLiteral(
    "COALESCE((SELECT MIN(MV.MBACOD) FROM MOV_BANCO MV JOIN CONTA CC ON CC.CONCOD = MV.MBACONTADEBITO "
    "JOIN AGENCIA AG ON AG.AGECOD = CC.CONAGENCIA WHERE MV.MBACODRECEITAORC = O.REOCOD), "
    "IIF(O.REOPAGAMENTO >= 1, (SELECT MIN(MV.MBACOD) FROM MOV_BANCO MV JOIN CONTA CC "
    "ON CC.CONCOD = MV.MBACONTADEBITO OR CC.CONCOD = MV.MBACONTACREDITO JOIN AGENCIA AG ON AG.AGECOD = CC.CONAGENCIA "
    "WHERE MV.MBAPAGAMENTO = O.REOPAGAMENTO), "
    "IIF(O.REORPPAGAMENTO >= 1, (SELECT MIN(MV.MBACOD) FROM MOV_BANCO MV JOIN CONTA CC "
    "ON CC.CONCOD = MV.MBACONTADEBITO OR CC.CONCOD = MV.MBACONTACREDITO JOIN AGENCIA AG ON AG.AGECOD = CC.CONAGENCIA "
    "WHERE MV.MBARPPAGAMENTO = O.REORPPAGAMENTO), NULL)))");

// The receipt's budget line (R), budget unit, nature, bank movement (MB, its
// bank account BC and agency BA) and the entity.
QString juncoesReceita(const QString &linha)
{
    // The text in linha is pasted in as a scalar SQL expression, and the caller must already have
    // the receipt in its FROM as alias O. The first three joins are inner, so a receipt without a
    // budget line, unit or nature leaves the result altogether, while one without a bank movement
    // stays with null bank columns. MB, BC and BA must keep this order, as each ON clause reads
    // the alias before it. BC takes the debit account if it belongs to an agency, else the credit
    // account.
    return QStringLiteral(" JOIN ORCAMENTORECEITA R ON R.ORCCOD = ") + linha
           + QStringLiteral(
               " JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = O.REOORGAO AND U.UNDCODIGO = O.REOUNIDADE"
               " JOIN NATUREZARECEITA N ON N.NATCOD = R.ORCNATUREZARECEITA"
               " LEFT JOIN MOV_BANCO MB ON MB.MBACOD = ")
           + MovimentoBanco
           + QStringLiteral(
               " LEFT JOIN CONTA BC ON BC.CONCOD = IIF(EXISTS(SELECT 1 FROM CONTA CC JOIN AGENCIA AG "
               "ON AG.AGECOD = CC.CONAGENCIA WHERE CC.CONCOD = MB.MBACONTADEBITO), MB.MBACONTADEBITO, MB.MBACONTACREDITO)"
               " LEFT JOIN AGENCIA BA ON BA.AGECOD = BC.CONAGENCIA"
               " LEFT JOIN ENTIDADE EN ON EN.ENTCOD = (SELECT MIN(ENTCOD) FROM ENTIDADE)");
}

// COMFONTE tells a budget line without any forecast row from one whose first source is merely
// null. CONTANOPLANO is 1 also when the account is null or blank, so a receipt without a bank
// movement is not reported as having an account outside the plan; otherwise the first 11
// characters must occur somewhere within a plan code. The C++ rules below read these columns by
// name, so an alias changed here must change there too.
const QString CamposReceita = QStringLiteral(
    "O.REOCOD, O.REOTALAO, O.REODATARECEITA, O.REOHISTORICO, O.REOPESSOA, O.REOCLASSIFICACAO, O.REOPAGAMENTO, "
    "O.REORPPAGAMENTO, O.REOMOVIMENTOEXTRA, R.ORCCOD, R.ORCNATUREZARECEITA, R.ORCTIPORECEITA, R.ORCPREVISAO, "
    "U.UNDCODORGAOTCMPA, U.UNDTIPOADM, N.NATCOD, N.NATCOD_TCMPA, N.NATPCASP, "
    "(SELECT FIRST 1 F.PREFONTERECURSO FROM PREVISAOFONTERECEITA F WHERE F.PREORCAMENTORECEITA = R.ORCCOD "
    "ORDER BY F.PRECOD) AS PREFONTERECURSO, "
    "IIF(EXISTS(SELECT 1 FROM PREVISAOFONTERECEITA F WHERE F.PREORCAMENTORECEITA = R.ORCCOD), 1, 0) AS COMFONTE, "
    "MB.MBACOD AS MOVIMENTO, MB.MBANUMDOCUMENTO, MB.MBADIGITO, BC.CONNUMERO, BC.CONDV, BC.CONTIPO, BC.CONPCASP, "
    "BA.AGEBANCO, BA.AGENUMERO, BA.AGEDV, "
    "IIF(BC.CONPCASP IS NULL OR TRIM(BC.CONPCASP) = '' OR EXISTS(SELECT 1 FROM NBCASP_PCASP PX "
    "WHERE PX.CODIGO CONTAINING LEFT(TRIM(BC.CONPCASP), 11)), 1, 0) AS CONTANOPLANO, "
    "EN.ENTCNPJ, EN.ENTNOME");

// The pass decides how banco masks the bank columns, how long a code classificacao demands, and
// whether colunasReceita sets VALOR and a running LANCAMENTO.
enum class PasseReceita { Deducao, Arrecadacao, Anulacao };

bool retida(const RegistroEcontas &d)
{
    // This tests for null, not for a value of at least 1 as the bank look-up does: a stored 0
    // counts as withheld here but starts no look-up by payment. An extra movement also counts,
    // though it has no look-up of its own.
    return !d.nulo(QStringLiteral("REOPAGAMENTO")) || !d.nulo(QStringLiteral("REORPPAGAMENTO"))
           || !d.nulo(QStringLiteral("REOMOVIMENTOEXTRA"));
}

// The cut to 11 characters matches the one in CONTANOPLANO, so the account written in an entry and
// the account tested against the plan are the same text.
QString contaBanco(const RegistroEcontas &d) { return d.texto(QStringLiteral("CONPCASP")).trimmed().left(11); }

// The bank columns of an entry (1 to 4) of a receipt's document.
BancoEcontas banco(const RegistroEcontas &d, PasseReceita passe, int entrada)
{
    // The rules below run in order and a later one overrides an earlier one, so moving a block
    // changes the result. Without a movement and without a payment number of at least 1, the
    // fields keep their defaults unless one of the last three rules applies.
    BancoEcontas b;
    const bool achado = !d.nulo(QStringLiteral("MOVIMENTO"));
    if (achado) {
        // The bank code is padded to three digits and then cut to three: 37 gives "037", and 1234
        // gives "123".
        b.banco = QStringLiteral("%1").arg(d.valor(QStringLiteral("AGEBANCO")).toLongLong(), 3, 10, QLatin1Char('0')).left(3);
        b.agencia = d.texto(QStringLiteral("AGENUMERO")) + d.texto(QStringLiteral("AGEDV"));
        b.conta = d.texto(QStringLiteral("CONNUMERO")) + d.texto(QStringLiteral("CONDV"));
        b.tipo = QStringLiteral("2");
        b.numero = (d.texto(QStringLiteral("MBANUMDOCUMENTO")) + d.texto(QStringLiteral("MBADIGITO"))).left(15);
        // Only a number of exactly eight blanks is replaced, by a text of the same width. An empty
        // number or a blank one of another length stays as it is.
        if (b.numero == QLatin1String("        "))
            b.numero = QStringLiteral("semdoc  ");
        // Accounts of type 1 lose their bank, agency and number here but keep the transaction type
        // and document number. Deductions are left out and keep the real account.
        if (passe != PasseReceita::Deducao && d.valor(QStringLiteral("CONTIPO")).toLongLong() == 1) {
            b.banco = QStringLiteral("000");
            b.agencia = b.conta = QStringLiteral("0000000000");
        }
    } else if (d.valor(QStringLiteral("REOPAGAMENTO")).toLongLong() >= 1
               || d.valor(QStringLiteral("REORPPAGAMENTO")).toLongLong() >= 1) {
        // The look-up by payment ran and found nothing.
        b.agencia = b.conta = b.numero = QString(QLatin1String(""));
        // The type is set as for a found movement, while the bank code is not touched here and
        // keeps its default.
        b.tipo = QStringLiteral("2");
    }
    // This runs whether or not the account type rule applied, so for an account with this prefix
    // the nines replace the zeros set above.
    if (contaBanco(d).startsWith(QLatin1String("1111101"))) {
        b.banco = QStringLiteral("000");
        b.agencia = b.conta = QStringLiteral("9999999999");
    }
    // Only the bank code changes; agency and account keep the values of the movement.
    if (b.banco == QLatin1String("999"))
        b.banco = QStringLiteral("000");
    // This comes last because a withheld receipt debits a fixed account instead of a bank account
    // in the collection, so no bank found above may remain. Entries 1 and 2 get ten zeros, entries
    // 3 and 4 a single blank; the transaction type and number are kept.
    if (passe == PasseReceita::Arrecadacao && retida(d)) {
        b.banco = QStringLiteral("000");
        b.agencia = b.conta = entrada <= 2 ? QStringLiteral("0000000000") : QStringLiteral(" ");
    }
    return b;
}

// The nature's court code, or the first 10 characters of the nature when it
// has fewer digits than the minimum.
QString classificacao(const RegistroEcontas &d, PasseReceita passe)
{
    // A court code "17180111" has 8 digits: a deduction needs 10 and falls back to the nature,
    // while the other passes need 8 and keep it whole.
    const QString tcmpa = d.texto(QStringLiteral("NATCOD_TCMPA")).trimmed();
    const QString natureza = d.texto(QStringLiteral("NATCOD")).trimmed().left(10);
    // The cut to 10 characters comes before the digits are counted, so punctuation uses up places:
    // "1.7.1.8.01" is 10 characters long but has 6 digits, and the nature is taken.
    if (passe == PasseReceita::Deducao)
        return SoNumeros(tcmpa.left(10)).size() < 10 ? natureza : tcmpa.left(10);
    return SoNumeros(tcmpa).size() < 8 ? natureza : tcmpa;
}

// The columns every revenue entry sets over the standard content.
ColunasEcontas colunasReceita(PasseReceita passe, const char *evento, const char *historico, const char *valor)
{
    const QString campoValor = QString::fromLatin1(valor);
    ColunasEcontas c = {
        {QStringLiteral("COD_EVENTO"), V::fixo(QString::fromLatin1(evento))},
        {QStringLiteral("COD_HISTORICO_PADRAO"), V::fixo(QString::fromLatin1(historico))},
        {QStringLiteral("ESFERA_ORCAMENTARIA"), V::pela([](const FonteLinhaEcontas &f) {
             // A type of 2 gives "20"; 1 or anything lower gives "10".
             return f.documento.valor(QStringLiteral("ORCTIPORECEITA")).toLongLong() > 1 ? QStringLiteral("20")
                                                                                          : QStringLiteral("10");
         })},
        {QStringLiteral("COD_FUNCAO"), V::fixo(QStringLiteral("00"))},
        {QStringLiteral("COD_SUBFUNCAO"), V::fixo(QStringLiteral("000"))},
        {QStringLiteral("COD_PROGRAMA"), V::fixo(QStringLiteral("0000"))},
        {QStringLiteral("DESC_PROGRAMA"), V::fixo(QStringLiteral(" "))},
        {QStringLiteral("COD_PROJETO_ATIVIDADE"), V::fixo(QStringLiteral("0"))},
        {QStringLiteral("NUM_PROJETO_ATIVIDADE"), V::fixo(QStringLiteral("000"))},
        {QStringLiteral("DESC_PROJETO_ATIVIDADE"), V::fixo(QStringLiteral(" "))},
        {QStringLiteral("COD_FONTE_RECURSO"), V::pela([](const FonteLinhaEcontas &f) {
             return FonteRecursoEcontas(f.documento.texto(QStringLiteral("PREFONTERECURSO")));
         })},
        {QStringLiteral("NUM_DOCUMENTO"), V::doCampo(QStringLiteral("REOTALAO"))},
        {QStringLiteral("TIPO_DOC_PROCESSADO"), V::fixo(QStringLiteral("01"))},
        // A receipt without a person (or with a blank document) is the entity's.
        {QStringLiteral("NOME_CREDOR"), V::pela([](const FonteLinhaEcontas &f) {
             // The document number decides the name as well: a person who has a name but a blank
             // document is replaced by the entity, so that name and number come from the same
             // party. The rule for DOC_CREDOR makes the same test, and the two must change
             // together.
             return f.linha.texto(QStringLiteral("DOC_CREDOR")).trimmed().isEmpty()
                        ? f.documento.texto(QStringLiteral("ENTNOME"))
                        : f.linha.texto(QStringLiteral("NOME_CREDOR"));
         })},
        {QStringLiteral("DOC_CREDOR"), V::pela([](const FonteLinhaEcontas &f) {
             return f.linha.texto(QStringLiteral("DOC_CREDOR")).trimmed().isEmpty()
                        ? f.documento.texto(QStringLiteral("ENTCNPJ"))
                        : f.linha.texto(QStringLiteral("DOC_CREDOR"));
         })},
        {QStringLiteral("MODALIDADE_EMPENHO"), V::fixo(QStringLiteral("0"))},
        {QStringLiteral("CLASS_REC_DESP"),
         V::pela([passe](const FonteLinhaEcontas &f) { return classificacao(f.documento, passe); })},
    };
    // A deduction gets no VALOR rule, so its valor argument has no effect here and its amount is
    // left to the standard content, which the pass points at through campoValor.
    if (passe != PasseReceita::Deducao)
        // The amount text is inverted under a negative forecast; VELOTESTE keeps it as stored.
        c.push_back({QStringLiteral("VALOR"), V::pela([campoValor](const FonteLinhaEcontas &f) {
                         const Currency v = Currency::fromVariant(f.documento.valor(campoValor));
                         // With a forecast of -500.00 an amount of 120.00 is written as -120.00,
                         // and one of -120.00 as 120.00. A forecast of zero is not negative and
                         // leaves the sign alone.
                         const bool negativa =
                             Currency::fromVariant(f.documento.valor(QStringLiteral("ORCPREVISAO"))) < Currency();
                         return ValorTextoEcontas(negativa ? -v : v);
                     })});
    // The document's ordinal in its pass.
    c.push_back({QStringLiteral("LANCAMENTO"), passe == PasseReceita::Deducao
                                                   ? V::fixo(0)
                                                   : V::pela([](const FonteLinhaEcontas &f) {
                                                         // The ordinal counts from zero: a RegistroAtual of 5
                                                         // gives 4. Deductions have the fixed value 0
                                                         // instead.
                                                         return QVariant(f.ctx.RegistroAtual - 1);
                                                     })});
    return c;
}

// The four entries of a document: side and account of each, and its bank columns.
using ContaEntradaEcontas = std::function<QString(const RegistroEcontas &)>;

// Each pair becomes one row, in the order given, and its position is the entry number that banco
// receives. The order of the list therefore matters beyond the sequence of rows: in the
// collection, a withheld receipt has different agency and account texts in the first two entries
// and the last two.
std::vector<LinhaFixaEcontas> entradas(PasseReceita passe,
                                       const std::vector<std::pair<const char *, ContaEntradaEcontas>> &contas)
{
    std::vector<LinhaFixaEcontas> linhas;
    int entrada = 0;
    for (const auto &[operacao, conta] : contas) {
        // A constant of its own for each turn, copied into the rules, since they run after the
        // loop has moved the counter on.
        const int n = ++entrada;
        const auto bancoDe = [passe, n](const char *campo) {
            // Only the pointer campo is kept, not its text, so bancoDe must be given string
            // literals. The bank data are worked out anew for each column of each row, and a name
            // that matches none of the four tests gives the transaction number.
            return V::pela([passe, n, campo](const FonteLinhaEcontas &f) {
                const BancoEcontas b = banco(f.documento, passe, n);
                const QLatin1String c(campo);
                return c == QLatin1String("BANCO")     ? b.banco
                       : c == QLatin1String("AGENCIA") ? b.agencia
                       : c == QLatin1String("CONTA")   ? b.conta
                       : c == QLatin1String("TIPO")    ? b.tipo
                                                       : b.numero;
            });
        };
        // The rules carry copies of the account function and entry number, because the list passed
        // by the callers is a temporary that no longer exists when the rows are built.
        linhas.push_back(LinhaFixaEcontas{
            {{QStringLiteral("OPERACAO_CONTABIL"), V::fixo(QString::fromLatin1(operacao))},
             {QStringLiteral("COD_CONTA"), V::pela([conta](const FonteLinhaEcontas &f) { return conta(f.documento); })},
             {QStringLiteral("BANCO"), bancoDe("BANCO")},
             {QStringLiteral("AGENCIA"), bancoDe("AGENCIA")},
             {QStringLiteral("CONTA_CORRENTE"), bancoDe("CONTA")},
             {QStringLiteral("TIPO_TRANSACAO"), bancoDe("TIPO")},
             {QStringLiteral("NUM_TRANSACAO"), bancoDe("NUMERO")}},
            {},
            false});
    }
    return linhas;
}

// Wraps a constant account in the same function type as contaBanco and natureza, so that fixed and
// computed accounts can stand side by side in one list of entries.
ContaEntradaEcontas fixa(const char *conta)
{
    const QString c = QString::fromLatin1(conta);
    return [c](const RegistroEcontas &) { return c; };
}

// Reads the record of the document query, not the row being built, so the name must be a column or
// alias of that pass's select list.
RegraColunaEcontas campo(const char *nome)
{
    const QString c = QString::fromLatin1(nome);
    return [c](const FonteLinhaEcontas &f) { return f.documento.valor(c); };
}

// No source of the budget line.
AchadoLinhaEcontas semFonte()
{
    // The test is on the existence of a forecast row, so a row whose source is null or blank is
    // not reported here.
    return {[](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("COMFONTE")).toInt() == 0; },
            QStringLiteral("Orçamento Receita"), QStringLiteral("Fontes de Recurso"), QStringLiteral("Fonte"),
            QStringLiteral("Receita com previsão sem fonte de recurso"), campo("ORCCOD"), campo("ORCNATUREZARECEITA"),
            false};
}

// The bank account found in no code of the plan.
AchadoLinhaEcontas contaForaDoPlano()
{
    // Both value columns of the finding show the shortened account, the form in which it was
    // compared with the plan.
    const RegraColunaEcontas conta = [](const FonteLinhaEcontas &f) { return contaBanco(f.documento); };
    return {[](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("CONTANOPLANO")).toInt() == 0; },
            texto("Receita Orçamentária"), QStringLiteral("Plano de Contas"), QString(), QStringLiteral("Conta Inexistente"),
            conta, conta, false};
}

// The nature without an account of the plan.
AchadoLinhaEcontas naturezaSemConta(const ContaEntradaEcontas &conta)
{
    // Pass the same function that gives the entry its COD_CONTA, so that the finding appears
    // exactly when that entry would have an empty account.
    return {[conta](const FonteLinhaEcontas &f) { return conta(f.documento).isEmpty(); },
            QStringLiteral("Natureza Receita"), QStringLiteral("PCASP"), QStringLiteral("Conta PCASP"),
            texto("Conta inexistente ou sem vinculação"), campo("NATCOD"), campo("NATCOD"), false};
}

// Builds what the revenue passes share; each caller must still set the date, value and document
// fields and the columns. The select list puts a comma after campos, so campos may not be empty.
PasseConstrutorEcontas passeReceita(const QString &documentos, const QString &campos, const QString &filtro,
                                    const QString &ordem)
{
    PasseConstrutorEcontas p;
    // The count uses the same FROM and WHERE as the document query, so joins that multiply or drop
    // receipts affect both alike. A join added to only one of them would make the total disagree
    // with the rows read.
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + documentos + QStringLiteral(" WHERE ") + filtro;
    p.sqlDocumentos = QStringLiteral("SELECT ") + campos + QStringLiteral(", ") + CamposReceita
                      + QStringLiteral(" FROM ") + documentos + QStringLiteral(" WHERE ") + filtro;
    p.orgaoDocumento = QStringLiteral("O.REOORGAO");
    p.unidadeDocumento = QStringLiteral("O.REOUNIDADE");
    p.ordemDocumentos = QStringLiteral(" ORDER BY ") + ordem;
    p.campoExibido = QStringLiteral("REOTALAO");
    p.campoHistorico = QStringLiteral("REOHISTORICO");
    p.camposDocumento.pessoa = QStringLiteral("REOPESSOA");
    // The select list brings no columns for these three, so their names are emptied;
    // colunasReceita writes the fixed function and modality codes itself.
    p.camposDocumento.funcao.clear();
    p.camposDocumento.modalidade.clear();
    p.camposDocumento.dotacao.clear();
    p.lote = PosicaoLoteEcontas::Primeiro;
    p.fatorLote = 2;
    return p;
}

// The plan account wins and the court code is used only when it is blank, so the result is empty
// only if both are. Unlike the bank account, it is not cut to 11 characters.
QString natureza(const RegistroEcontas &d)
{
    const QString pcasp = d.texto(QStringLiteral("NATPCASP")).trimmed();
    return pcasp.isEmpty() ? d.texto(QStringLiteral("NATCOD_TCMPA")).trimmed() : pcasp;
}

// The entry row's columns with the document's ordinal before REG090.
QStringList colunasComLancamento()
{
    QStringList colunas = ColunasLinha100Econtas();
    // This relies on REG090 being in the standard list, since indexOf returns -1 for a missing
    // name and there would be no place to insert before.
    colunas.insert(colunas.indexOf(QStringLiteral("REG090")), QStringLiteral("LANCAMENTO"));
    return colunas;
}

// Both occurrence fields start as the document number; a builder that needs another one changes it
// after this call, because assigning the result replaces the whole treatment.
TratamentoInsercaoEcontas tratamento(PoliticaInsercaoEcontas politica, const char *tabela, const char *relacao)
{
    TratamentoInsercaoEcontas t;
    t.politica = politica;
    t.tabela = QString::fromLatin1(tabela);
    t.relacao = texto(relacao);
    t.ocorrencia1 = QStringLiteral("NUM_DOCUMENTO");
    t.ocorrencia2 = QStringLiteral("NUM_DOCUMENTO");
    return t;
}

}

// Runs two passes over the receipts of the same dates, deductions first. They share passeReceita
// but resolve the budget line differently and have their own findings and insert treatment. The
// joins of the deduction pass multiply: a receipt with 2 movements of subtype X and 3 type-3
// account rows gives 6 documents of four entries, and one without a type-3 row gives none.
DescricaoConstrutorEcontas Receita2015Econtas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("rec2015");
    d.legenda = texto("100 Receita dedução para FUNDEB ");
    d.rotulo = texto("Receita Orçamentária ARREC");
    d.relacaoAssinatura = QStringLiteral("Empenho");

    // The FUNDEB deductions: a receipt's bank movements of subtype X, each
    // once per type-3 account row of its budget line.
    PasseConstrutorEcontas deducao = passeReceita(
        QStringLiteral("RECEITA_ORC O JOIN MOV_BANCO X ON X.MBACODRECEITAORC = O.REOCOD AND X.MBASUBTIPOLANC = 'X'")
            + juncoesReceita(LinhaOrcamentoReceitaEcontas())
            + QStringLiteral(" JOIN ORCAMENTORECEITACONTA RC ON RC.ORCORCAMENTORECEITA = R.ORCCOD AND RC.ORCTIPOCONTA = 3"),
        QStringLiteral("X.MBACOD, X.MBAVALOR, RC.ORCCONTA, IIF(EXISTS(SELECT 1 FROM ORCAMENTORECEITA R1 "
                       "WHERE R1.ORCNATUREZARECEITA = O.REOCLASSIFICACAO AND R1.ORCORGAO = O.REOORGAO "
                       "AND R1.ORCUNIDADE = O.REOUNIDADE), 1, 0) AS LINHAPROPRIA"),
        QStringLiteral("O.REODATARECEITA BETWEEN :DTI AND :DTF"),
        QStringLiteral("O.REODATARECEITA, O.REOCOD, X.MBACOD, RC.ORCCONTA"));
    deducao.relacaoAssinatura = texto("Receita Orçamentária");
    deducao.campoData = QStringLiteral("REODATARECEITA");
    deducao.campoValor = QStringLiteral("MBAVALOR");
    deducao.campoDocumento = QStringLiteral("REOTALAO");
    deducao.colunas = colunasReceita(PasseReceita::Deducao, "1202", "12003", "MBAVALOR");
    deducao.colunas.push_back({QStringLiteral("BRANCO2"), V::fixo(texto("Receita Orçamentária FUNDEB"))});
    // Two credits and two debits of one amount keep the document balanced, so entries should be
    // added or removed in pairs. The bank account is credited here, whereas the collection debits
    // it.
    deducao.linhasFixas = entradas(PasseReceita::Deducao, {{"C", contaBanco},
                                                           {"D", fixa("35224000000")},
                                                           {"C", fixa("62110000000")},
                                                           {"D", fixa("62131010000")}});
    deducao.achados = {
        {[](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("LINHAPROPRIA")).toInt() == 0; },
         texto("Receita Orçamentária"), QStringLiteral("Orçamento"), texto("Unidade Orçamentária "),
         texto("Classificação do Talão Lançado Diferente do Orçamento"), campo("REOTALAO"), campo("REOCOD"), false},
        semFonte(),
        {[](const FonteLinhaEcontas &f) {
             const RegistroEcontas &d = f.documento;
             // MOVIMENTO can be null although this pass joins a movement of the receipt, because
             // the look-up accepts only movements with an account that belongs to an agency. A
             // receipt tied to a payment is not reported, even if the look-up by payment found
             // nothing.
             return d.nulo(QStringLiteral("MOVIMENTO")) && d.valor(QStringLiteral("REOPAGAMENTO")).toLongLong() < 1
                    && d.valor(QStringLiteral("REORPPAGAMENTO")).toLongLong() < 1;
         },
         texto("Receita Orçamentária"), QString(), texto("Lançamento Financeiro"), texto("Talão Sem Lançamento Financeiro "),
         campo("REOTALAO"), campo("REOTALAO"), true},
        contaForaDoPlano(),
    };
    deducao.tratamento100 = tratamento(PoliticaInsercaoEcontas::RegistradaExcetoChaves, "R-100", "Arrecadação");
    // The same event code as the one given to colunasReceita above; the two have to be changed
    // together, as in the other passes.
    deducao.eventoLote = QStringLiteral("1202");

    // The collection of every receipt of the period on its own budget line.
    PasseConstrutorEcontas arrecadacao = passeReceita(
        QStringLiteral("RECEITA_ORC O") + juncoesReceita(LinhaPropria), QStringLiteral("O.REOVALOR"),
        QStringLiteral("O.REODATARECEITA BETWEEN :DTI AND :DTF"), QStringLiteral("O.REODATARECEITA, O.REOCOD"));
    arrecadacao.legenda = texto("100 Receita execução da arrecadação ");
    arrecadacao.passo = 1;
    arrecadacao.prefixo = QStringLiteral("ORE");
    arrecadacao.campoData = QStringLiteral("REODATARECEITA");
    arrecadacao.campoValor = QStringLiteral("REOVALOR");
    arrecadacao.campoDocumento = QStringLiteral("REOTALAO");
    arrecadacao.colunas = colunasReceita(PasseReceita::Arrecadacao, "1201", "12002", "REOVALOR");
    arrecadacao.colunas.push_back({QStringLiteral("BRANCO2"), V::pela([](const FonteLinhaEcontas &f) {
                                       // The same test chooses the account of the first entry and
                                       // the bank masking in banco, so label, account and bank
                                       // columns of a withheld receipt agree.
                                       return retida(f.documento) ? texto("Receita Orçamentária DED")
                                                                  : texto("Receita Orçamentária ARREC");
                                   })});
    arrecadacao.linhasFixas = entradas(PasseReceita::Arrecadacao,
                                       {{"D",
                                         [](const RegistroEcontas &r) {
                                             // For a withheld receipt the first entry thus debits
                                             // this fixed account with bank "000" and ten zeros as
                                             // agency and account; any other receipt debits the
                                             // account of its bank movement.
                                             return retida(r) ? QStringLiteral("11111010000") : contaBanco(r);
                                         }},
                                        {"C", natureza},
                                        {"D", fixa("62110000000")},
                                        {"C", fixa("62120000000")}});
    // No finding about a missing own line stands here: the inner join on LinhaPropria already
    // leaves such receipts out of this pass.
    arrecadacao.achados = {semFonte(), contaForaDoPlano(), naturezaSemConta(natureza)};
    arrecadacao.tratamento100 = tratamento(PoliticaInsercaoEcontas::Mensagem, "R-100", "Arrecadação");
    arrecadacao.eventoLote = QStringLiteral("1201");

    // The passes are copied into the description, so changes made to deducao or arrecadacao after
    // this line would not reach it.
    d.passes = {deducao, arrecadacao};
    d.prefixo = QStringLiteral("4RO");
    d.loteAntes2021 = false;
    d.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    // colunasReceita fills LANCAMENTO, which is not among the standard columns, so the list of
    // columns has to be extended to carry it.
    d.colunas100 = colunasComLancamento();
    return d;
}

namespace {

// The annulments of the period's receipts, on the receipt's budget line.
PasseConstrutorEcontas passeAnulacao(const QString &campos)
{
    // The text in campos is appended directly to the select list, so it must be empty or begin
    // with a comma. The period is tested on the date of the annulment: one made within the period
    // is taken even if its receipt is older.
    PasseConstrutorEcontas p = passeReceita(
        QStringLiteral("RECEITA_ORC_ANULACAO A JOIN RECEITA_ORC O ON O.REOCOD = A.ROARECEITAORC")
            + juncoesReceita(LinhaOrcamentoReceitaEcontas()),
        QStringLiteral("A.ROACOD, A.ROADATA, A.ROAVALOR, A.ROAJUSTIFICATIVA") + campos,
        QStringLiteral("A.ROADATA BETWEEN :DTI AND :DTF"), QStringLiteral("A.ROADATA, A.ROACOD"));
    p.campoData = QStringLiteral("ROADATA");
    p.campoValor = QStringLiteral("ROAVALOR");
    // Replaces the receipt's history, set by passeReceita, with the justification of the
    // annulment, so it has to follow that call.
    p.campoHistorico = QStringLiteral("ROAJUSTIFICATIVA");
    p.campoDocumento = QStringLiteral("REOTALAO");
    p.colunas = colunasReceita(PasseReceita::Anulacao, "1205", "12008", "ROAVALOR");
    return p;
}

// The bank columns of an annulment's bank row: the movement's bank, agency
// and account numbers in nine digits with their check digits; then by the
// row's account: cash "11111" gives "000" and nines, "11112" and "11113"
// keep them, any other "000" and blanks.
BancoEcontas bancoAnulacao(const RegistroEcontas &d, const QString &conta, bool linhaBanco)
{
    // On a row that is not the bank row, or without a movement, nothing is loaded and only the
    // account rules at the end shape the result. Those rules change bank, agency and account
    // alone, so a transaction type and number loaded here survive them.
    BancoEcontas b;
    if (linhaBanco && !d.nulo(QStringLiteral("MOVIMENTO"))) {
        const auto nove = [&d](const char *numero, const char *digito) {
            // An agency 1234 with check digit 5 becomes "000001234" plus "5", that is
            // "0000012345", the same ten characters as the filler of nines.
            return QStringLiteral("%1").arg(d.valor(QString::fromLatin1(numero)).toLongLong(), 9, 10, QLatin1Char('0'))
                   + d.texto(QString::fromLatin1(digito)).trimmed();
        };
        b.banco = QStringLiteral("%1").arg(d.valor(QStringLiteral("AGEBANCO")).toLongLong(), 3, 10, QLatin1Char('0')).left(3);
        b.agencia = nove("AGENUMERO", "AGEDV");
        b.conta = nove("CONNUMERO", "CONDV");
        b.tipo = QStringLiteral("2");
        b.numero = NumeroTransacaoEcontas(d);
    }
    // The account of the row decides, not that of the movement: "11111010000" takes this branch,
    // "11112..." passes both tests and keeps what was loaded, and "62110000000" ends with blanks.
    if (conta.startsWith(QLatin1String("11111"))) {
        b.banco = QStringLiteral("000");
        b.agencia = b.conta = QStringLiteral("9999999999");
    } else if (!conta.startsWith(QLatin1String("11112")) && !conta.startsWith(QLatin1String("11113"))) {
        b.banco = QStringLiteral("000");
        b.agencia = b.conta = QStringLiteral(" ");
    }
    return b;
}

ColunasEcontas colunasBancoAnulacao(bool linhaBanco)
{
    const auto de = [linhaBanco](QString BancoEcontas::*campo) {
        return V::pela([linhaBanco, campo](const FonteLinhaEcontas &f) {
            // The account is read from the row under construction, so COD_CONTA must already be
            // filled when these rules run. Lists that use them place these columns after it.
            return bancoAnulacao(f.documento, f.linha.texto(QStringLiteral("COD_CONTA")), linhaBanco).*campo;
        });
    };
    ColunasEcontas c = {{QStringLiteral("BANCO"), de(&BancoEcontas::banco)},
                        {QStringLiteral("AGENCIA"), de(&BancoEcontas::agencia)},
                        {QStringLiteral("CONTA_CORRENTE"), de(&BancoEcontas::conta)}};
    // Event rows get no rule for these two columns, since bancoAnulacao loads a type and number
    // only for the bank row.
    if (linhaBanco) {
        c.push_back({QStringLiteral("TIPO_TRANSACAO"), de(&BancoEcontas::tipo)});
        c.push_back({QStringLiteral("NUM_TRANSACAO"), de(&BancoEcontas::numero)});
    }
    return c;
}

}

// Undoes the collection with mirrored entries: the bank account is credited and the nature
// debited, and 62110000000 changes from debit to credit. Its one pass differs from the
// collection's in taking the budget line from LinhaOrcamentoReceitaEcontas.
DescricaoConstrutorEcontas AnulacaoReceita2015Econtas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("arec2015");
    d.legenda = texto("100 Anulação Receita execução da arrecadação ");
    d.rotulo = texto("Anulação Receita Orçamentária ");
    d.relacaoAssinatura = texto("Anulação Rec Orçamentária");
    PasseConstrutorEcontas p = passeAnulacao(QString());
    const ContaEntradaEcontas naturezaPcasp = [](const RegistroEcontas &r) {
        // There is no fallback to the court code as in natureza, so a nature that has only that
        // code gives an empty account and is reported by the finding below.
        return r.texto(QStringLiteral("NATPCASP")).trimmed().left(11);
    };
    p.linhasFixas = entradas(PasseReceita::Anulacao, {{"C", contaBanco},
                                                      {"D", naturezaPcasp},
                                                      {"D", fixa("62139000000")},
                                                      {"C", fixa("62110000000")}});
    p.achados = {semFonte(), contaForaDoPlano(), naturezaSemConta(naturezaPcasp)};
    p.eventoLote = QStringLiteral("1205");
    d.passes = {p};
    d.prefixo = QStringLiteral("5AR");
    d.loteAntes2021 = false;
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    d.colunas100 = colunasComLancamento();
    return d;
}

// Starts from the 2015 annulment and overrides it, so settings not touched here, such as the
// legend, the numbering and the treatment of the 090 row, follow any change made there. The pass
// is built anew and replaces the inherited one, so the four fixed entries and the findings of 2015
// do not carry over.
DescricaoConstrutorEcontas AnulacaoReceitaEventosEcontas()
{
    DescricaoConstrutorEcontas d = AnulacaoReceita2015Econtas();
    d.botao = QStringLiteral("NBaREC");
    d.rotulo = texto("Anulação Receita Orçamentária ARREC");
    d.relacaoAssinatura = QStringLiteral("Ordenador");
    d.passoInicial = false;
    d.procuraContador = false;
    d.assinaturaPorLinha = true;
    d.periodoQuadrimestre = true;
    // Replaces the inherited treatment as a whole, including its silent policy, so the two
    // occurrence fields must be set after it.
    d.tratamento100 = tratamento(PoliticaInsercaoEcontas::RegistradaExcetoChaves, "R-100", "Arrecadação");
    d.tratamento100.ocorrencia1 = QStringLiteral("NUM_DOCUMENTO");
    // REOCOD is not a standard column; the last column rule of the pass below puts it in the row
    // for this purpose.
    d.tratamento100.ocorrencia2 = QStringLiteral("REOCOD");
    d.verificaConta.ativa = true;
    d.verificaConta.tabela = texto("Receita Orçamentária");
    d.verificaConta.cadaLinha = true;
    // No key: the insert ends with the annulment's ordinal.
    d.colunas100 = colunasComLancamento();
    // REG090 may be removed only now, because colunasComLancamento needs it as the mark before
    // which it inserts the ordinal.
    d.colunas100.removeAll(QStringLiteral("REG090"));
    d.prefixo.clear();

    // The source of the nature's first forecast and the registry's event of
    // the nature's first nine characters.
    PasseConstrutorEcontas p = passeAnulacao(QStringLiteral(
        ", (SELECT FIRST 1 F.PREFONTERECURSO FROM PREVISAOFONTERECEITA F "
        "WHERE F.PRENATUREZARECEITA = R.ORCNATUREZARECEITA ORDER BY F.PRECOD) AS FONTENATUREZA, "
        "LEFT(R.ORCNATUREZARECEITA, 9) AS EVENTONATUREZA"));
    // This must name the alias in the select text above; for a nature "172801110100" the value is
    // "172801110".
    p.campoEventoRegistro = QStringLiteral("EVENTONATUREZA");
    p.lote = PosicaoLoteEcontas::Nenhum;
    p.tabelaOrdenador = texto("Rec Dedução");
    p.relacaoOrdenador = QStringLiteral("Ordenador");
    // A row may have no registry account, and then the event is empty instead of a null pointer
    // being read.
    const auto eventoTcmpa = [](const FonteLinhaEcontas &f) { return f.conta ? f.conta->eventoTcmpa : QString(); };
    // Several of these columns, such as COD_EVENTO and VALOR, are already in the list from
    // colunasReceita. The new rules are meant to replace those, so they are added at the end and
    // should stay behind them.
    p.colunas.insert(p.colunas.end(), {
        {QStringLiteral("COD_EVENTO"), V::pela([eventoTcmpa](const FonteLinhaEcontas &f) { return eventoTcmpa(f); })},
        {QStringLiteral("COD_HISTORICO_PADRAO"), V::pela([eventoTcmpa](const FonteLinhaEcontas &f) {
             // Only event "1205" gives "12005"; any other event, and a row without a registry
             // account, gives "12008".
             return eventoTcmpa(f) == QLatin1String("1205") ? QStringLiteral("12005") : QStringLiteral("12008");
         })},
        {QStringLiteral("OPERACAO_CONTABIL"), V::pela([](const FonteLinhaEcontas &f) {
             // Only an entry type of 2 is a credit; other values and a missing registry account
             // give a debit.
             return f.conta && f.conta->lancamento == 2 ? QStringLiteral("C") : QStringLiteral("D");
         })},
        // The annulled amount as stored, whatever the forecast's sign.
        {QStringLiteral("VALOR"), V::pela([](const FonteLinhaEcontas &f) {
             return ValorTextoEcontas(Currency::fromVariant(f.documento.valor(QStringLiteral("ROAVALOR"))));
         })},
        {QStringLiteral("COD_FONTE_RECURSO"), V::pela([](const FonteLinhaEcontas &f) {
             // Pads on the right to ten characters: "1500" gives "1500000000", an empty source
             // gives ten zeros, and a longer one is cut.
             return (f.documento.texto(QStringLiteral("FONTENATUREZA")) + QStringLiteral("0000000000")).left(10);
         })},
        {QStringLiteral("REOCOD"), V::doCampo(QStringLiteral("REOCOD"))},
    });
    const ColunasEcontas bancoEvento = colunasBancoAnulacao(false);
    p.colunas.insert(p.colunas.end(), bancoEvento.begin(), bancoEvento.end());
    // The bank row in front of the first and the third event rows.
    LinhaFixaEcontas banco;
    // The bank row carries its own event, history and side, as it does not come from the event
    // registry. COD_CONTA stands before the bank columns appended below, which depend on it.
    banco.colunas = {{QStringLiteral("COD_EVENTO"), V::fixo(QStringLiteral("1205"))},
                     {QStringLiteral("COD_HISTORICO_PADRAO"), V::fixo(QStringLiteral("12008"))},
                     {QStringLiteral("COD_CONTA"), V::pela([](const FonteLinhaEcontas &f) { return contaBanco(f.documento); })},
                     {QStringLiteral("OPERACAO_CONTABIL"), V::fixo(QStringLiteral("D"))}};
    const ColunasEcontas bancoMovimento = colunasBancoAnulacao(true);
    banco.colunas.insert(banco.colunas.end(), bancoMovimento.begin(), bancoMovimento.end());
    // Positions count the inserted bank rows too. With four event rows the order is bank, first,
    // second, bank, third, fourth, so the second bank row stands at 4 and not at 3.
    p.linhasPosicao = {{1, banco}, {4, banco}};
    d.passes = {p};
    return d;
}
