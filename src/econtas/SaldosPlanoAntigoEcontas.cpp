// The old plan's opening balances ("B100SAL"): in the first four-month period
// the bank accounts' opening balances, the plan's balances of the managing
// unit and the remains to pay, on the opening-balance stages of the newer
// layouts; in the others the period before's balances carried forward from
// its entry rows, read grouped by account.
#include "econtas/LancamentosEcontas.h"

namespace {

using V = ValorColunaEcontas;

V fixo(const char *t) { return V::fixo(QString::fromUtf8(t)); }
QString campo(const FonteLinhaEcontas &f, const char *nome) { return f.documento.texto(QString::fromLatin1(nome)); }
Currency valor(const FonteLinhaEcontas &f, const char *nome)
{
    return Currency::fromVariant(f.documento.valor(QString::fromLatin1(nome)));
}

bool primeiroQuadrimestre(const ContextoEcontas &ctx) { return ctx.codigoQuadrimestre() == QLatin1String("401"); }

const QString LegendaPlano = QStringLiteral("100 Gerando Saldos Iniciais Plano de Contas");

bool caixaOuBanco(const QString &conta)
{
    return conta.startsWith(QLatin1String("11111")) || conta.startsWith(QLatin1String("11112"));
}

// The columns of a balance row without classification, source, document or
// bank, dated on the period's first day, with the run's CPFs.
void colunasNeutras(PasseConstrutorEcontas &p, const QVariant &classe)
{
    p.colunas.insert(p.colunas.end(), {
        {QStringLiteral("DATA_LANCAMENTO"), V::pela([](const FonteLinhaEcontas &f) { return DataTextoEcontas(f.ctx.DataInicial); })},
        {QStringLiteral("ESFERA_ORCAMENTARIA"), fixo("10")},
        {QStringLiteral("TIPO_ADMINISTRACAO"), fixo("1")},
        {QStringLiteral("COD_FONTE_RECURSO"), fixo("0000000000")},
        {QStringLiteral("TIPO_DOC_FISCAL"), fixo("00")},
        {QStringLiteral("COD_HISTORICO_PADRAO"), fixo("31000")},
        {QStringLiteral("BANCO"), fixo("000")},
        {QStringLiteral("AGENCIA"), fixo(" ")},
        {QStringLiteral("CONTA_CORRENTE"), fixo(" ")},
        {QStringLiteral("CLASS_REC_DESP"), V::fixo(classe)},
    });
    ColunasSemClassificacaoEcontas(p.colunas);
    ColunasSemDocumentoEcontas(p.colunas);
    p.ordenadorData = OrdenadorDataEcontas{};
    p.lote = PosicaoLoteEcontas::Nenhum;
}

TratamentoInsercaoEcontas silenciosa()
{
    TratamentoInsercaoEcontas t;
    t.politica = PoliticaInsercaoEcontas::Silenciosa;
    return t;
}

// Stage 1: each bank account's opening balance on its plan account, with its
// bank, agency and account numbers.
PasseConstrutorEcontas bancos()
{
    PasseConstrutorEcontas p = SaldosBancariosIniciaisEcontas();
    p.sqlDocumentos.replace(QStringLiteral("C.CONPCASP,"), QStringLiteral("C.CONPCASP, C.CONCONTAPLANO,"));
    p.ativo = primeiroQuadrimestre;
    p.passo = 1;
    p.tratamento100 = silenciosa();
    colunasNeutras(p, QVariant());
    BancoPlanoAntigoEcontas banco;
    banco.transacao = TransacaoPlanoAntigoEcontas::Nenhuma;
    banco.porConta = false;
    ColunasEcontas &linha = p.linhasFixas.front().colunas;
    linha.insert(linha.end(), {
        {QStringLiteral("COD_CONTA"), V::pela([](const FonteLinhaEcontas &f) { return campo(f, "CONCONTAPLANO").left(11); })},
        {QStringLiteral("COD_EVENTO"), fixo("9001")},
        {QStringLiteral("COD_HISTORICO_PADRAO"), fixo("31000")},
        {QStringLiteral("BRANCO2"), fixo("Saldo Inicial de Banco")},
    });
    const ColunasEcontas numeros = ColunasBancoPlanoAntigoEcontas(banco);
    linha.insert(linha.end(), numeros.begin(), numeros.end());
    return p;
}

// Stage 2: each account, managing unit, organ and side with a balance, and the
// account's net balance over the run's managing unit (whatever the run
// consolidates); cash and banks come from stage 1.
PasseConstrutorEcontas plano()
{
    const QString saldos = QStringLiteral(
        "PLANOCONTAS P JOIN SALDO_PLANO_CONTAS S ON S.PLCCOD = P.PLCCOD"
        " JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = S.SPCORGAO AND U.UNDCODIGO = S.SPCUNIDADE"
        " JOIN UND_ORC_UND_GES G ON G.UOGORGAO = S.SPCORGAO AND G.UOGUNIDADE = S.SPCUNIDADE"
        " LEFT JOIN (SELECT P2.PLCCONTA, SUM(CASE S2.SPCTIPOSALDO WHEN 'D' THEN S2.SPCSALDO WHEN 'C' THEN -S2.SPCSALDO"
        " ELSE 0 END) AS SALDO FROM PLANOCONTAS P2 JOIN SALDO_PLANO_CONTAS S2 ON S2.PLCCOD = P2.PLCCOD"
        " JOIN UND_ORC_UND_GES H ON H.UOGORGAO = S2.SPCORGAO AND H.UOGUNIDADE = S2.SPCUNIDADE"
        " WHERE H.UOGUNIDADEGESTORA = :UG GROUP BY P2.PLCCONTA) B ON B.PLCCONTA = P.PLCCONTA"
        " WHERE S.SPCSALDO > 0 AND P.PLCCONTA <> '522330200000000'");
    PasseConstrutorEcontas p;
    p.ativo = primeiroQuadrimestre;
    p.legenda = LegendaPlano;
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM ") + saldos;
    p.sqlDocumentos = QStringLiteral("SELECT DISTINCT P.PLCCONTA, G.UOGUNIDADEGESTORA, U.UNDCODORGAOTCMPA, S.SPCTIPOSALDO, "
                                     "ABS(COALESCE(B.SALDO, 0)) AS VALOR FROM ")
                      + saldos;
    p.filtroUnidade = QStringLiteral("G.UOGUNIDADEGESTORA = :UG");
    p.ordemDocumentos = QStringLiteral(" ORDER BY P.PLCCONTA, G.UOGUNIDADEGESTORA, U.UNDCODORGAOTCMPA, S.SPCTIPOSALDO");
    p.campoValor = QStringLiteral("VALOR");
    p.totalRegistros = 6884;
    p.passo = 1;
    p.tratamento100 = silenciosa();
    colunasNeutras(p, QStringLiteral(" "));
    LinhaFixaEcontas linha;
    linha.quando = [](const FonteLinhaEcontas &f) {
        return valor(f, "VALOR") > Currency() && !caixaOuBanco(campo(f, "PLCCONTA"));
    };
    linha.colunas = {
        {QStringLiteral("COD_CONTA"), V::pela([](const FonteLinhaEcontas &f) { return campo(f, "PLCCONTA").left(11); })},
        {QStringLiteral("OPERACAO_CONTABIL"), V::pela([](const FonteLinhaEcontas &f) { return campo(f, "SPCTIPOSALDO"); })},
        {QStringLiteral("COD_EVENTO"), fixo("9999")},
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), fixo("Saldos do Balanço")},
        {QStringLiteral("BRANCO2"), fixo("Saldo")},
    };
    p.linhasFixas = {linha};
    return p;
}

// Stage 3: the remains to pay of the opening stages, the recent events those
// of the exercise after the run's.
PasseConstrutorEcontas restos()
{
    PasseConstrutorEcontas p = SaldosRestosQuadrimestreEcontas(true);
    p.ativo = primeiroQuadrimestre;
    return p;
}

// Stage 4: every account of the staged rows (consolidated, of the run's unit
// only) once, numbered in turn, with its net over the run's unit's rows of
// the latest period before this one, on the organ of the unit's first account
// and the classification of the account's first classified row there.
PasseConstrutorEcontas transportados(bool consolidada)
{
    const QString lista = consolidada ? QStringLiteral("SELECT DISTINCT COD_CONTA FROM REG100 WHERE UG = :UG")
                                      : QStringLiteral("SELECT DISTINCT COD_CONTA FROM REG100");
    const QStringList classificacao = {QStringLiteral("COD_FUNCAO"),          QStringLiteral("COD_SUBFUNCAO"),
                                       QStringLiteral("COD_PROGRAMA"),        QStringLiteral("DESC_PROGRAMA"),
                                       QStringLiteral("COD_PROJETO_ATIVIDADE"), QStringLiteral("NUM_PROJETO_ATIVIDADE"),
                                       QStringLiteral("DESC_PROJETO_ATIVIDADE")};
    QStringList campos;
    for (const QString &c : classificacao)
        campos << QStringLiteral("K.%1 AS K%1").arg(c);
    PasseConstrutorEcontas p;
    p.ativo = [consolidada](const ContextoEcontas &ctx) {
        return !primeiroQuadrimestre(ctx)
               && consolidada == (ctx.controles.consolidada && ctx.codigoQuadrimestre() != QLatin1String("999"));
    };
    p.legenda = LegendaPlano;
    p.sqlContagem = QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT COD_CONTA, ORGAO_UNIDADE_GESTORA FROM REG100) X");
    p.sqlDocumentos =
        QStringLiteral(
            "SELECT L.COD_CONTA, COALESCE(S.SALDO, 0) AS SALDO, ABS(COALESCE(S.SALDO, 0)) AS VALOR, O.ORGAO, %1 "
            "FROM (%2) L"
            " LEFT JOIN (SELECT R.COD_CONTA, SUM(CASE R.OPERACAO_CONTABIL WHEN 'D' THEN R.VELOTESTE"
            " WHEN 'C' THEN -R.VELOTESTE ELSE 0 END) AS SALDO FROM REG100 R"
            " JOIN (SELECT FIRST 1 A.DTINI, A.DTFIM FROM REG100 A WHERE A.DTFIM < :DTI ORDER BY A.DTFIM DESC) T"
            " ON R.DTINI >= T.DTINI AND R.DTFIM <= T.DTFIM WHERE R.UG = :UG GROUP BY R.COD_CONTA) S ON S.COD_CONTA = L.COD_CONTA"
            " LEFT JOIN (SELECT FIRST 1 G.ORGAO_UNIDADE_GESTORA AS ORGAO FROM REG100 G WHERE G.UG = :UG"
            " ORDER BY G.COD_CONTA, G.ORGAO_UNIDADE_GESTORA) O ON 1 = 1"
            " LEFT JOIN REG100 K ON K.RDB$DB_KEY = (SELECT FIRST 1 C.RDB$DB_KEY FROM REG100 C WHERE C.COD_CONTA = L.COD_CONTA"
            " AND C.ORGAO_UNIDADE_GESTORA = O.ORGAO AND TRIM(C.COD_FUNCAO) <> '' ORDER BY C.SEQUENCIAL)")
            .arg(campos.join(QStringLiteral(", ")), lista);
    p.ordemDocumentos = QStringLiteral(" ORDER BY L.COD_CONTA");
    p.sqlAviso = consolidada ? QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE UG = :UG")
                             : QStringLiteral("SELECT COUNT(*) FROM REG100");
    p.aviso = QStringLiteral("Se faz necessário gerar os quadrimestres anteriores");
    p.campoValor = QStringLiteral("VALOR");
    p.passoDocumento = true;
    p.tratamento100 = silenciosa();
    colunasNeutras(p, QVariant());
    p.colunas.insert(p.colunas.end(), {
        {QStringLiteral("ORGAO_UNIDADE_GESTORA"), V::pela([](const FonteLinhaEcontas &f) { return campo(f, "ORGAO"); })},
        {QStringLiteral("COD_CONTA"), V::pela([](const FonteLinhaEcontas &f) { return campo(f, "COD_CONTA").trimmed(); })},
        {QStringLiteral("COD_EVENTO"), fixo("9999")},
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"), V::pela([](const FonteLinhaEcontas &f) {
             return QStringLiteral("Saldos iniciais do ") + f.ctx.controles.periodoQuadrimestre.mid(4, 20);
         })},
        {QStringLiteral("BRANCO2"), fixo("Saldo")},
    });
    // The classification of the account's first classified row, none leaving the neutral values.
    for (const QString &c : classificacao)
        p.colunas.emplace_back(c, V::pela([c](const FonteLinhaEcontas &f) {
                                   return f.documento.nulo(QStringLiteral("K") + c) ? f.linha.valor(c)
                                                                                    : QVariant(f.documento.texto(QStringLiteral("K") + c));
                               }));
    const auto com = [](bool banco) {
        return [banco](const FonteLinhaEcontas &f) {
            return valor(f, "VALOR") > Currency() && caixaOuBanco(campo(f, "COD_CONTA")) == banco;
        };
    };
    // Cash and banks once on their side, their refusal ending the run; any
    // other account a debit and a credit row of the same amount.
    LinhaFixaEcontas banco;
    banco.quando = com(true);
    banco.semGuarda = true;
    banco.colunas = {{QStringLiteral("OPERACAO_CONTABIL"), V::pela([](const FonteLinhaEcontas &f) {
                          return valor(f, "SALDO") < Currency() ? QStringLiteral("C") : QStringLiteral("D");
                      })}};
    LinhaFixaEcontas debito;
    debito.quando = com(false);
    debito.colunas = {{QStringLiteral("OPERACAO_CONTABIL"), fixo("D")}};
    LinhaFixaEcontas credito = debito;
    credito.colunas = {{QStringLiteral("OPERACAO_CONTABIL"), fixo("C")}};
    p.linhasFixas = {banco, debito, credito};
    return p;
}

}

DescricaoConstrutorEcontas SaldosPlanoAntigoEcontas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("B100SAL");
    d.legenda = QStringLiteral("100 Gerando Saldos Iniciais contas bancárias");
    d.rotulo = QStringLiteral("Saldo");
    d.relacaoAssinatura = QStringLiteral("Saldos");
    d.passes = {bancos(), plano(), restos(), transportados(true), transportados(false)};
    d.passoInicial = false;
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.verificaCredor.ativa = true;
    d.tratamento100 = silenciosa();
    d.tratamento090 = silenciosa();
    d.periodoQuadrimestre = true;
    d.colunas100 = ColunasLinha100AntigoEcontas();
    d.colunas100 << QStringLiteral("CLASS_REC_DESP");
    return d;
}
