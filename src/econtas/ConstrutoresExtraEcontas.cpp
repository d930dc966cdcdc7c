// The extra-budget builders of the layouts from 2018: the payments of
// extra-budget movements through their bank movements, and their reversals.
#include "econtas/LancamentosEcontas.h"
#include "sim/core/SimRotinas.h"

namespace {

using V = ValorColunaEcontas;

// The bank account (BC) and agency (BA) of a bank movement B's column, and
// the standard history of the extra-budget account's plan row.
QString juncoesBanco(const QString &coluna)
{
    return QStringLiteral(" LEFT JOIN CONTA BC ON BC.CONCOD = B.") + coluna
           + QStringLiteral(" LEFT JOIN AGENCIA BA ON BA.AGECOD = BC.CONAGENCIA");
}

const QString CamposMovimento = QStringLiteral(
    "M.MOECOD, M.MOEDATA, M.MOEHISTORICO, M.MOEPROCESSODESPESA, M.MOETALAORECEITA, M.MOEPESSOA, "
    "C.CEOPCASP, P.PESNOME, P.PESTIPO, U.UNDCODORGAOTCMPA, "
    "B.MBACOD, B.MBAVALOR, B.MBATIPDOCUMENTO, B.MBANUMDOCUMENTO, B.MBADIGITO, "
    "BC.CONPCASP, BC.CONTIPO, BC.CONNUMERO, BC.CONDV, BA.AGEBANCO, BA.AGENUMERO, BA.AGEDV, "
    "H.HPDESPESA, IIF(H.CODIGO IS NULL, 0, 1) AS COMPLANO");

// The movement (M) with its extra-budget account and its plan row (H),
// creditor and budget unit; accounts of the two transfer prefixes are never
// read.
const QString FontesMovimento = QStringLiteral(
    " JOIN CONTAS_EXTRAORC C ON C.CEOCODIGOSEQ = M.MOECONTAEXTRA "
    "LEFT JOIN NBCASP_PCASP H ON H.CODIGO = C.CEOPCASP "
    "JOIN PESSOA P ON P.PESCOD = M.MOEPESSOA "
    "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = M.MOEORGAO AND U.UNDCODIGO = M.MOEUNIDADE");
const QString FiltroContas =
    QStringLiteral(" AND C.CEOPCASP NOT STARTING WITH '3511201' AND C.CEOPCASP NOT STARTING WITH '4511201'");

// The standard history of an extra-budget entry: the default, the plan row's
// own code (even empty) when the account has one, then the codes that the
// creditor's type refines.
struct HistoricoExtraEcontas {
    const char *padrao;
    const char *campoPlano;
    struct Refino {
        const char *codigo;
        const char *juridica;   // PESTIPO 2
        const char *fisica;     // PESTIPO 1
    };
    std::vector<Refino> refinos;
};

RegraColunaEcontas historicoExtra(const HistoricoExtraEcontas &h)
{
    return [h](const FonteLinhaEcontas &f) -> QVariant {
        const RegistroEcontas &d = f.documento;
        QString codigo = QString::fromLatin1(h.padrao);
        if (d.valor(QStringLiteral("COMPLANO")).toInt() == 1)
            codigo = d.texto(QString::fromLatin1(h.campoPlano)).trimmed();
        const qlonglong tipo = d.valor(QStringLiteral("PESTIPO")).toLongLong();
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

// The bank columns of the movement's bank account (nothing reported for a
// CONTIPO 1 account, marked by the fill), then by the row's account: a cash
// account "1111101" gets the fill, any other bank account "11111" keeps them,
// every other account gets none.
enum class ColunaBancoEcontas { Banco, Agencia, Conta };

V bancoExtra(ColunaBancoEcontas coluna, const QString &preenchimento)
{
    return V::pela([coluna, preenchimento](const FonteLinhaEcontas &f) -> QVariant {
        const RegistroEcontas &d = f.documento;
        const QString conta = f.linha.texto(QStringLiteral("COD_CONTA"));
        const bool semBanco = !conta.startsWith(QLatin1String("11111"));
        if (coluna == ColunaBancoEcontas::Banco) {
            if (conta.startsWith(QLatin1String("1111101")) || semBanco || d.valor(QStringLiteral("CONTIPO")).toLongLong() == 1
                || d.nulo(QStringLiteral("AGEBANCO")))
                return QStringLiteral("000");
            return QStringLiteral("%1").arg(d.valor(QStringLiteral("AGEBANCO")).toLongLong(), 3, 10, QLatin1Char('0')).left(3);
        }
        if (conta.startsWith(QLatin1String("1111101")))
            return preenchimento;
        if (semBanco)
            return QStringLiteral(" ");
        if (d.valor(QStringLiteral("CONTIPO")).toLongLong() == 1)
            return preenchimento;
        return coluna == ColunaBancoEcontas::Agencia
                   ? d.texto(QStringLiteral("AGENUMERO")) + d.texto(QStringLiteral("AGEDV"))
                   : d.texto(QStringLiteral("CONNUMERO")) + d.texto(QStringLiteral("CONDV"));
    });
}

// The kind of bank document as a transaction type: 1, 2 and 3 as they are, a
// transfer (9) as 2, anything else 0.
QString tipoTransacao(const QString &documento)
{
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

LinhaFixaEcontas linhaExtra(const char *operacao, V conta, const QString &preenchimento)
{
    LinhaFixaEcontas l;
    l.colunas = {{QStringLiteral("OPERACAO_CONTABIL"), V::fixo(QString::fromLatin1(operacao))},
                 {QStringLiteral("COD_CONTA"), std::move(conta)},
                 {QStringLiteral("BANCO"), bancoExtra(ColunaBancoEcontas::Banco, preenchimento)},
                 {QStringLiteral("AGENCIA"), bancoExtra(ColunaBancoEcontas::Agencia, preenchimento)},
                 {QStringLiteral("CONTA_CORRENTE"), bancoExtra(ColunaBancoEcontas::Conta, preenchimento)}};
    return l;
}

QString contaExtra(const RegistroEcontas &d) { return (d.texto(QStringLiteral("CEOPCASP")).trimmed() + QStringLiteral("00")).left(11); }
QString contaBancaria(const RegistroEcontas &d) { return d.texto(QStringLiteral("CONPCASP")).trimmed().left(11); }

// A pass over extra-budget movements with their bank movements: the columns
// every row of it sets.
// The movements are given by fontes (aliases M and B); data is the
// qualified date field of the pass.
PasseConstrutorEcontas passeExtra2018(const QString &fontes, const QString &filtro, const QString &data,
                                      const char *evento, const HistoricoExtraEcontas &historico)
{
    PasseConstrutorEcontas p;
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + fontes + QStringLiteral(" WHERE ") + filtro;
    p.sqlDocumentos = QStringLiteral("SELECT ") + data + QStringLiteral(" AS DATA_MOVIMENTO, ") + CamposMovimento
                      + QStringLiteral(" FROM ") + fontes + QStringLiteral(" WHERE ") + filtro;
    p.orgaoDocumento = QStringLiteral("M.MOEORGAO");
    p.unidadeDocumento = QStringLiteral("M.MOEUNIDADE");
    p.ordemDocumentos = QStringLiteral(" ORDER BY 1, M.MOECOD, B.MBACOD");
    p.campoData = QStringLiteral("DATA_MOVIMENTO");
    p.campoValor = QStringLiteral("MBAVALOR");
    p.campoHistorico = QStringLiteral("MOEHISTORICO");
    p.campoExibido = QStringLiteral("MOECOD");
    p.camposDocumento.pessoa = QStringLiteral("MOEPESSOA");
    p.camposDocumento.funcao.clear();
    p.camposDocumento.modalidade.clear();
    p.camposDocumento.dotacao.clear();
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
              return f.documento.texto(QStringLiteral("MBANUMDOCUMENTO")) + f.documento.texto(QStringLiteral("MBADIGITO"));
          })},
         {QStringLiteral("CLASS_REC_DESP"), V::fixo(QStringLiteral(" "))}});
    p.lote = PosicaoLoteEcontas::Ultimo;
    p.reiniciaLote = true;
    VerificacaoContaEcontas plano;
    plano.ativa = true;
    plano.tabela = QStringLiteral("Conta Extra");
    p.verificaConta = plano;
    return p;
}

const HistoricoExtraEcontas HistoricoDespesaExtra{"29018", "HPDESPESA", {{"29007", "29008", "29009"}, {"29003", "29004", "29005"}}};

// The payments: movements with an expense process, once per bank movement
// that left a bank account.
PasseConstrutorEcontas passePagamento(const QString &fontes, const QString &filtro, const QString &data, bool estorno)
{
    PasseConstrutorEcontas p = passeExtra2018(fontes, filtro, data, "2900", HistoricoDespesaExtra);
    p.campoDocumento = QStringLiteral("MOEPROCESSODESPESA");
    p.colunas.push_back({QStringLiteral("TIPO_DOC_PROCESSADO"), V::fixo(QStringLiteral("07"))});
    p.colunas.push_back({QStringLiteral("BRANCO2"), V::fixo(estorno ? QStringLiteral("Estorno Pg Extra ")
                                                                    : QStringLiteral("Pagamento Extra "))});
    const QString noves = QStringLiteral("9999999999");
    p.linhasFixas = {linhaExtra(estorno ? "C" : "D", contaOnze(contaExtra), noves),
                     linhaExtra(estorno ? "D" : "C", contaOnze(contaBancaria), noves)};
    return p;
}

}

DescricaoConstrutorEcontas PagamentoExtra2018Econtas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("pEX2018");
    d.legenda = QStringLiteral(" Reg100 Pagamentos de Despesa Extra");
    d.rotulo = QStringLiteral("Pagamento Extra ");
    d.relacaoAssinatura = QStringLiteral("Empenho");
    const QString pagamentos = FontesMovimento + QStringLiteral(" JOIN MOV_BANCO B ON B.MBACODRECDESEXT = M.MOECOD")
                               + juncoesBanco(QStringLiteral("MBACONTACREDITO"));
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
