// The builders of the layout on the public-sector plan of accounts before
// 2015: the budget revenue, commitments, liquidations, the fixed expense
// budget and the payments, each the builder of the layouts from 2015 with
// what differs. None has a key or a type-090 row; every row carries the
// four-month period's code.
#include "econtas/LancamentosEcontas.h"
#include "platform/Errors.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

using V = ValorColunaEcontas;

QString texto(const char *t) { return QString::fromUtf8(t); }

// The base's statement with the first occurrence of one of its texts
// replaced; a base that no longer holds the text is a fault of this file,
// not of the run.
QString troca(QString sql, const QString &de, const QString &para)
{
    const qsizetype onde = sql.indexOf(de);
    if (onde < 0)
        throw VarneoError(QStringLiteral("Texto '%1' ausente da consulta do construtor").arg(de));
    return sql.replace(onde, de.size(), para);
}

// The base's documents with more fields in front of its own.
QString comCampos(const QString &sql, const QString &campos)
{
    return troca(sql, QStringLiteral("SELECT "), QStringLiteral("SELECT ") + campos + QStringLiteral(", "));
}

// A column of the pass set anew: its earlier value dropped, the new one
// computed after every other (so it sees what they set).
void define(ColunasEcontas &colunas, const QString &nome, const V &valor)
{
    colunas.erase(std::remove_if(colunas.begin(), colunas.end(), [&](const auto &c) { return c.first == nome; }),
                  colunas.end());
    colunas.push_back({nome, valor});
}

void semColunas(ColunasEcontas &colunas, const QStringList &nomes)
{
    colunas.erase(std::remove_if(colunas.begin(), colunas.end(), [&](const auto &c) { return nomes.contains(c.first); }),
                  colunas.end());
}

const V &valorDe(const ColunasEcontas &colunas, const QString &nome)
{
    for (const auto &[coluna, valor] : colunas)
        if (coluna == nome)
            return valor;
    throw VarneoError(QStringLiteral("Coluna %1 ausente do construtor").arg(nome));
}

// What every builder of the layout shares: no key, no type-090 row, no
// procurement code, the four-month period's code.
void semChave(DescricaoConstrutorEcontas &d, const char *botao)
{
    d.botao = QString::fromLatin1(botao);
    QStringList colunas = d.colunas100.isEmpty() ? ColunasLinha100Econtas() : d.colunas100;
    colunas.removeAll(QStringLiteral("REG090"));
    colunas.removeAll(QStringLiteral("COD_LICITACAO"));
    d.colunas100 = colunas;
    d.prefixo.clear();
    d.periodoQuadrimestre = true;
    for (PasseConstrutorEcontas &p : d.passes) {
        p.lote = PosicaoLoteEcontas::Nenhum;
        p.prefixo.clear();
        semColunas(p.colunas, {QStringLiteral("COD_LICITACAO"), QStringLiteral("REG090")});
    }
}

// No start step, the accountant's default CPF alone, and a missing officer
// logged as the revenue deduction's for every row.
void semPassoInicial(DescricaoConstrutorEcontas &d)
{
    d.passoInicial = false;
    d.procuraContador = false;
    d.assinaturaPorLinha = true;
    for (PasseConstrutorEcontas &p : d.passes) {
        p.tabelaOrdenador = texto("Rec Dedução");
        p.relacaoOrdenador = QStringLiteral("Ordenador");
    }
}

RegraColunaEcontas campo(const char *nome)
{
    const QString c = QString::fromLatin1(nome);
    return [c](const FonteLinhaEcontas &f) { return f.documento.valor(c); };
}

QString eventoDaConta(const FonteLinhaEcontas &f) { return f.conta ? f.conta->eventoTcmpa : QString(); }

// --- Revenue ---------------------------------------------------------------------------

// The receipt's fields the entries from the referential read: its amount, the
// source of its nature's first forecast, the resource type of its bank
// movement's resource, and whether the movement was found among the
// receipt's own movements into a bank account.
const QString CamposReferencial = QStringLiteral(
    "O.REOVALOR AS VALORRECEITA, "
    "(SELECT FIRST 1 F.PREFONTERECURSO FROM PREVISAOFONTERECEITA F "
    "WHERE F.PRENATUREZARECEITA = R.ORCNATUREZARECEITA ORDER BY F.PRECOD) AS FONTENATUREZA, "
    "(SELECT FR.FONTIPORECURSOTCMPA FROM FONTERECURSO FR WHERE FR.FONCOD = MB.MBARECURSO) AS TIPORECURSO, "
    "IIF(EXISTS(SELECT 1 FROM MOV_BANCO MV JOIN CONTA CC ON CC.CONCOD = MV.MBACONTADEBITO "
    "JOIN AGENCIA AG ON AG.AGECOD = CC.CONAGENCIA WHERE MV.MBACODRECEITAORC = O.REOCOD), 1, 0) AS MOVIMENTORECEITA");

enum class EntradaReceita { Banco, EventoDeducao, EventoArrecadacao };

// The bank columns of a receipt's entry. The bank entry takes the movement
// the three look-up steps found; a deduction's event entries only one found
// among the receipt's own movements; a collection's event entries the bank
// entry's bank, agency and account (empty ones without a movement). An
// account of CONTIPO 1 gives "000" and nines.
BancoEcontas bancoReceita(const RegistroEcontas &d, EntradaReceita entrada)
{
    BancoEcontas b;
    const bool achado = !d.nulo(QStringLiteral("MOVIMENTO"));
    const bool comDados = entrada == EntradaReceita::EventoDeducao
                              ? achado && d.valor(QStringLiteral("MOVIMENTORECEITA")).toInt() == 1
                              : achado;
    if (comDados) {
        b.banco = QStringLiteral("%1").arg(d.valor(QStringLiteral("AGEBANCO")).toLongLong(), 3, 10, QLatin1Char('0')).left(3);
        b.agencia = d.texto(QStringLiteral("AGENUMERO")) + d.texto(QStringLiteral("AGEDV"));
        b.conta = d.texto(QStringLiteral("CONNUMERO")) + d.texto(QStringLiteral("CONDV"));
        if (d.valor(QStringLiteral("CONTIPO")).toLongLong() == 1) {
            b.banco = QStringLiteral("000");
            b.agencia = b.conta = QStringLiteral("9999999999");
        }
    }
    const QString vazio = QString(QLatin1String(""));
    if (entrada == EntradaReceita::Banco) {
        if (achado) {
            b.tipo = QStringLiteral("2");
            b.numero = NumeroTransacaoEcontas(d);
        } else if (d.valor(QStringLiteral("REOPAGAMENTO")).toLongLong() >= 1
                   || d.valor(QStringLiteral("REORPPAGAMENTO")).toLongLong() >= 1) {
            // The look-up by payment ran and found nothing.
            b.agencia = b.conta = b.numero = vazio;
            b.tipo = QStringLiteral("2");
        }
    } else if (entrada == EntradaReceita::EventoArrecadacao && !achado) {
        b.agencia = b.conta = vazio;
    }
    return b;
}

ColunasEcontas colunasBancoReceita(EntradaReceita entrada)
{
    const auto de = [entrada](QString BancoEcontas::*campo) {
        return V::pela([entrada, campo](const FonteLinhaEcontas &f) { return bancoReceita(f.documento, entrada).*campo; });
    };
    return {{QStringLiteral("BANCO"), de(&BancoEcontas::banco)},
            {QStringLiteral("AGENCIA"), de(&BancoEcontas::agencia)},
            {QStringLiteral("CONTA_CORRENTE"), de(&BancoEcontas::conta)},
            {QStringLiteral("TIPO_TRANSACAO"), de(&BancoEcontas::tipo)},
            {QStringLiteral("NUM_TRANSACAO"), de(&BancoEcontas::numero)}};
}

// The entry on the receipt's bank account, on the given side.
LinhaFixaEcontas entradaBanco(const char *operacao)
{
    LinhaFixaEcontas l;
    l.colunas = colunasBancoReceita(EntradaReceita::Banco);
    l.colunas.insert(l.colunas.begin(),
                     {{QStringLiteral("OPERACAO_CONTABIL"), V::fixo(QString::fromLatin1(operacao))},
                      {QStringLiteral("COD_CONTA"), V::pela([](const FonteLinhaEcontas &f) {
                           return f.documento.texto(QStringLiteral("CONPCASP")).trimmed().left(11);
                       })}});
    return l;
}

// A collection entry's history by its court event: 1204 by the resource
// type of the bank movement's resource.
QString historicoArrecadacao(const FonteLinhaEcontas &f)
{
    const QString evento = f.linha.texto(QStringLiteral("COD_EVENTO"));
    if (evento == QLatin1String("1204")) {
        const QVariant tipo = f.documento.valor(QStringLiteral("TIPORECURSO"));
        if (!tipo.isNull() && tipo.toLongLong() == 1)
            return QStringLiteral("12006");
        if (!tipo.isNull() && tipo.toLongLong() == 2)
            return QStringLiteral("12005");
        return QStringLiteral("12007");
    }
    return evento == QLatin1String("1200") ? QStringLiteral("12000") : QStringLiteral("12002");
}

// A document tied to a payment keeps only its entries on accounts of group 6.
CondicaoLinhaEcontas contasSeisSe(std::function<bool(const RegistroEcontas &)> vinculado)
{
    return [vinculado = std::move(vinculado)](const FonteLinhaEcontas &f) {
        return !vinculado(f.documento) || f.linha.texto(QStringLiteral("COD_CONTA")).startsWith(QLatin1Char('6'));
    };
}

TratamentoInsercaoEcontas recusaArrecadacao(PoliticaInsercaoEcontas politica)
{
    TratamentoInsercaoEcontas t;
    t.politica = politica;
    t.tabela = QStringLiteral("R-100");
    t.relacao = texto("Arrecadação");
    t.ocorrencia1 = QStringLiteral("NUM_DOCUMENTO");
    t.ocorrencia2 = QStringLiteral("REOCOD");
    return t;
}

}

DescricaoConstrutorEcontas ReceitaPcaspEcontas()
{
    DescricaoConstrutorEcontas d = Receita2015Econtas();
    semChave(d, "NBrec");
    semPassoInicial(d);
    PasseConstrutorEcontas &deducao = d.passes.at(0);
    PasseConstrutorEcontas &arrecadacao = d.passes.at(1);
    const V classificacao = valorDe(arrecadacao.colunas, QStringLiteral("CLASS_REC_DESP"));
    for (PasseConstrutorEcontas *p : {&deducao, &arrecadacao}) {
        p->linhasFixas.clear();
        p->achados.clear();
        ColunasEcontas &c = p->colunas;
        define(c, QStringLiteral("COD_CONTA"), V::pela([](const FonteLinhaEcontas &f) {
                   return f.conta ? f.conta->conta.trimmed().left(11) : QString();
               }));
        define(c, QStringLiteral("OPERACAO_CONTABIL"), V::pela([](const FonteLinhaEcontas &f) {
                   return f.conta && f.conta->lancamento == 2 ? QStringLiteral("C") : QStringLiteral("D");
               }));
        define(c, QStringLiteral("COD_FONTE_RECURSO"), V::pela([](const FonteLinhaEcontas &f) {
                   return (f.documento.texto(QStringLiteral("FONTENATUREZA")) + QStringLiteral("0000000000")).left(10);
               }));
        define(c, QStringLiteral("CLASS_REC_DESP"), classificacao);
        define(c, QStringLiteral("VELOTESTE"), V::pela([](const FonteLinhaEcontas &f) {
                   return Currency::fromVariant(f.documento.valor(QStringLiteral("VALORRECEITA"))).toDecimalString();
               }));
        // One ordinal over both passes' documents.
        define(c, QStringLiteral("LANCAMENTO"), V::pela([](const FonteLinhaEcontas &f) {
                   return QVariant(f.ctx.DocumentoClique);
               }));
        define(c, QStringLiteral("REOCOD"), V::doCampo(QStringLiteral("REOCOD")));
    }

    // Per FUNDEB movement: the rows of the events of the deducted
    // classification, the bank credited in front of the first debit of 1202.
    deducao.sqlDocumentos = comCampos(deducao.sqlDocumentos,
                                      CamposReferencial + QStringLiteral(", LEFT(RC.ORCCLASSIFICACAO, 10) AS CODIGODEDUCAO"));
    deducao.campoReferencial = QStringLiteral("CODIGODEDUCAO");
    deducao.contaLinhaAntes = [](const ContaEventoEcontas &conta) {
        return conta.lancamento == 1 && conta.eventoTcmpa == QLatin1String("1202");
    };
    deducao.linhaAntes = entradaBanco("C");
    define(deducao.colunas, QStringLiteral("VALOR"), V::pela([](const FonteLinhaEcontas &f) {
               const Currency v = Currency::fromVariant(f.documento.valor(QStringLiteral("MBAVALOR")));
               const bool negativa = Currency::fromVariant(f.documento.valor(QStringLiteral("ORCPREVISAO"))) < Currency();
               return ValorTextoEcontas(negativa ? -v : v);
           }));
    define(deducao.colunas, QStringLiteral("BRANCO2"), V::fixo(texto("Receita Orçamentária DED")));
    for (const auto &[coluna, valor] : colunasBancoReceita(EntradaReceita::EventoDeducao))
        define(deducao.colunas, coluna, valor);
    deducao.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    deducao.insereLinha = contasSeisSe([](const RegistroEcontas &r) { return !r.nulo(QStringLiteral("REOPAGAMENTO")); });
    deducao.tratamento100 = recusaArrecadacao(PoliticaInsercaoEcontas::RegistradaExcetoChaves);

    // Per receipt: the bank debited on the first row's court event, then the
    // rows of the events of the nature's court code; the counter rises per
    // receipt, per row and again per row inserted.
    arrecadacao.sqlDocumentos = comCampos(arrecadacao.sqlDocumentos, CamposReferencial);
    arrecadacao.campoReferencial = QStringLiteral("NATCOD_TCMPA");
    arrecadacao.linhasPosicao = {{1, entradaBanco("D")}};
    arrecadacao.passo = 0;
    arrecadacao.passoDocumento = true;
    arrecadacao.passoLinha = 1;
    define(arrecadacao.colunas, QStringLiteral("COD_EVENTO"), V::pela(eventoDaConta));
    define(arrecadacao.colunas, QStringLiteral("COD_HISTORICO_PADRAO"), V::pela(historicoArrecadacao));
    define(arrecadacao.colunas, QStringLiteral("CPF_ORDENADOR"), V::fixo(QString(QLatin1String(""))));
    define(arrecadacao.colunas, QStringLiteral("BRANCO2"), V::fixo(texto("Receita Orçamentária ARREC")));
    for (const auto &[coluna, valor] : colunasBancoReceita(EntradaReceita::EventoArrecadacao))
        define(arrecadacao.colunas, coluna, valor);
    arrecadacao.insereLinha = contasSeisSe([](const RegistroEcontas &r) {
        return !r.nulo(QStringLiteral("REOPAGAMENTO")) || !r.nulo(QStringLiteral("REORPPAGAMENTO"));
    });
    TratamentoInsercaoEcontas t = recusaArrecadacao(PoliticaInsercaoEcontas::Registrada);
    t.erroChaveEstrangeira = texto("Código da conta não localizado na tabela de contas extra");
    t.registroEstrangeira = TratamentoInsercaoEcontas::Registro{
        QStringLiteral("B. Receita Orc"), QStringLiteral("B. Receita Orc"), QStringLiteral("SEQ_CONTABIL"),
        QStringLiteral("SEQ_CONTABIL")};
    t.erroChavePrimaria = texto("Registro já Existe no Banco");
    t.registroPrimaria = TratamentoInsercaoEcontas::Registro{QStringLiteral("B. Receita orc"), QStringLiteral("B. Receita orc"),
                                                             QStringLiteral("NUM_DOCUMENTO"), QStringLiteral("SEQ_CONTABIL")};
    arrecadacao.tratamento100 = t;
    return d;
}

// --- Commitments and liquidations -----------------------------------------------------

namespace {

QString historico(const FonteLinhaEcontas &f, const char *coluna)
{
    return f.historico ? f.historico->texto(QString::fromLatin1(coluna)).trimmed() : QString();
}

// No start step, each row numbered before the counter advances, the officer
// looked up from an empty CPF and every refused row dropped.
void ordenadorVazio(DescricaoConstrutorEcontas &d)
{
    semPassoInicial(d);
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.ordenadorPadraoVazio = true;
    d.tratamento100 = TratamentoInsercaoEcontas{};
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
}

}

DescricaoConstrutorEcontas EmpenhoPcaspEcontas()
{
    DescricaoConstrutorEcontas d = Empenho2015Econtas();
    semChave(d, "NBEmp");
    ordenadorVazio(d);
    d.verificaConta.ativa = false;
    d.verificaCredor.ativa = false;
    PasseConstrutorEcontas &p = d.passes.front();
    // The project or activity by its number.
    p.sqlDocumentos = troca(p.sqlDocumentos, QStringLiteral("J.PRJNUMIDENT = D.DOTNUMIDENT"),
                            QStringLiteral("J.PRJNUMERO = D.DOTNUMEROPROJETO"));
    p.semContas = SemContasEcontas{};
    p.achados.clear();
    ColunasEcontas &c = p.colunas;
    // The cost centre's event and history whatever the procurement and element.
    define(c, QStringLiteral("COD_EVENTO"), V::pela([](const FonteLinhaEcontas &f) { return historico(f, "EVENTO_EMPENHO"); }));
    define(c, QStringLiteral("COD_HISTORICO_PADRAO"),
           V::pela([](const FonteLinhaEcontas &f) { return historico(f, "HP_EMPENHO"); }));
    define(c, QStringLiteral("COD_CONTA"), V::pela([](const FonteLinhaEcontas &f) {
               return f.conta ? f.conta->conta.trimmed().left(11) : QString();
           }));
    // The procurement's object uncleaned, where its details are written.
    define(c, QStringLiteral("OBJETO_LICITADO"), V::pela([](const FonteLinhaEcontas &f) {
               return f.linha.texto(QStringLiteral("TIPO_APURACAO")) == QLatin1String("3")
                          ? f.documento.texto(QStringLiteral("LICOBJETO")).left(100)
                          : QStringLiteral(" ");
           }));
    // Either number filled with zeros to 14, an empty one too.
    define(c, QStringLiteral("DOC_CREDOR"), V::pela([](const FonteLinhaEcontas &f) {
               return AlinhaTexto(14, QStringLiteral("0"), f.linha.texto(QStringLiteral("DOC_CREDOR")).trimmed(),
                                  QStringLiteral("I"));
           }));
    AchadoLinhaEcontas documento;
    documento.quando = [](const FonteLinhaEcontas &f) {
        return f.linha.texto(QStringLiteral("DOC_CREDOR")) == QLatin1String("00000000000000");
    };
    documento.tabela = documento.relacao = QStringLiteral("Pessoas");
    documento.campo = QStringLiteral("Documento");
    documento.erro = texto("Documento Inválido");
    documento.ocorrencia1 = [](const FonteLinhaEcontas &f) {
        return f.documento.texto(QStringLiteral("EMPPESSOA")) + QStringLiteral(" - ")
               + f.linha.texto(QStringLiteral("NOME_CREDOR")).trimmed();
    };
    AchadoLinhaEcontas natureza;
    natureza.quando = [](const FonteLinhaEcontas &f) { return f.linha.texto(QStringLiteral("CLASS_REC_DESP")).trimmed().isEmpty(); };
    natureza.tabela = QStringLiteral("natureza da Despesa");
    natureza.relacao = QStringLiteral("PCASP");
    natureza.campo = QStringLiteral("Conta Plano");
    natureza.erro = texto("Conta Não Vinculada ao PCASP");
    natureza.ocorrencia1 = campo("EMPNATUREZA");
    p.achados = {documento, natureza};
    return d;
}

DescricaoConstrutorEcontas LiquidacaoPcaspEcontas()
{
    DescricaoConstrutorEcontas d = Liquidacao2015Econtas();
    semChave(d, "NBLiq");
    ordenadorVazio(d);
    PasseConstrutorEcontas &p = d.passes.front();
    // Every sub-element, whatever its account in the chart.
    for (QString *sql : {&p.sqlContagem, &p.sqlDocumentos})
        *sql = troca(*sql, QStringLiteral("JOIN PLANOCONTAS PC ON PC.PLCCONTA = S.LISPLANOCONTAS "), QString());
    p.sqlDocumentos = troca(p.sqlDocumentos, QStringLiteral(", PC.PLCPCASP"), QString());
    p.preparo = PeriodoDasCaixasEcontas;
    p.linhasAposPrimeira.clear();
    semColunas(p.colunas, {QStringLiteral("LANCAMENTO")});
    d.colunas100.removeAll(QStringLiteral("LANCAMENTO"));
    return d;
}

// --- The fixed expense budget --------------------------------------------------------

DescricaoConstrutorEcontas OrcamentoDespesaPcaspEcontas()
{
    DescricaoConstrutorEcontas d = OrcamentoDespesa2015Econtas();
    semChave(d, "NBOdesp");
    d.relacaoAssinatura = texto("Unidades Orçamentárias");
    d.verificaConta.tabela = texto("Receita Orçamentária");
    d.verificaConta.relacao = QStringLiteral("Plano de Contas");
    d.verificaConta.erro = QStringLiteral("Conta Inexistente");
    d.tratamento100 = TratamentoInsercaoEcontas{};
    d.tratamento100.politica = PoliticaInsercaoEcontas::RegistradaExcetoChaves;
    d.tratamento100.tabela = QStringLiteral("R-100");
    d.tratamento100.relacao = texto("Orçamento da Despesa ");
    d.tratamento100.ocorrencia1 = d.tratamento100.ocorrencia2 = QStringLiteral("DOTREDUZIDO");
    PasseConstrutorEcontas &p = d.passes.front();
    // Positive appropriations alone, the project or activity by its identifier.
    for (QString *sql : {&p.sqlContagem, &p.sqlDocumentos}) {
        *sql = troca(*sql, QStringLiteral("J.PRJNUMERO = D.DOTNUMEROPROJETO"), QStringLiteral("J.PRJNUMIDENT = D.DOTNUMIDENT"));
        *sql = troca(*sql, QStringLiteral(" WHERE D.DOTREDUZIDO IS NOT NULL"),
                     QStringLiteral(" WHERE D.DOTREDUZIDO IS NOT NULL AND D.DOTVALOR > 0"));
    }
    define(p.colunas, QStringLiteral("DOTREDUZIDO"), V::doCampo(QStringLiteral("DOTREDUZIDO")));
    return d;
}

// --- Payments -------------------------------------------------------------------------

namespace {

// The payment's retentions: its extra-budget movements and receipts withheld.
const QString CamposRetencao = QStringLiteral(
    "COALESCE((SELECT SUM(X.MOEVALOR) FROM MOVIMENTO_EXTRA X WHERE X.MOEPAGAMENTO = G.PAGCOD), 0) "
    "+ COALESCE((SELECT SUM(RT.REOVALOR) FROM RECEITA_ORC RT WHERE RT.REOPAGAMENTO = G.PAGCOD), 0) AS RETENCOES");

// The payment's amount, net of its retentions on an account of group 2.
Currency valorPagamento(const FonteLinhaEcontas &f)
{
    const Currency valor = Currency::fromVariant(f.documento.valor(QStringLiteral("PAGVALOR")));
    if (!f.linha.texto(QStringLiteral("COD_CONTA")).startsWith(QLatin1Char('2')))
        return valor;
    return valor - Currency::fromVariant(f.documento.valor(QStringLiteral("RETENCOES")));
}

// The budget pass's columns: one label, no bank, the officer looked up from an empty CPF.
void colunasOrcamentarias(ColunasEcontas &c)
{
    semColunas(c, {QStringLiteral("BANCO"), QStringLiteral("AGENCIA"), QStringLiteral("CONTA_CORRENTE")});
    define(c, QStringLiteral("BRANCO2"), V::fixo(QStringLiteral("Pagamento Orçamentário")));
    define(c, QStringLiteral("CPF_ORDENADOR"), V::fixo(QString(QLatin1String(""))));
    define(c, QStringLiteral("VALOR"), V::pela([](const FonteLinhaEcontas &f) { return ValorTextoEcontas(valorPagamento(f)); }));
    define(c, QStringLiteral("VELOTESTE"), V::pela([](const FonteLinhaEcontas &f) { return valorPagamento(f).toDecimalString(); }));
}

// A later pass: no step, no key of an earlier pass, the builder's silent inserts.
void semPasso(PasseConstrutorEcontas &p, const char *legenda)
{
    p.passo = 0;
    p.campoChaveAnterior.clear();
    p.tratamento100.reset();
    p.achados.clear();
    p.achadosDocumento.clear();
    p.legenda = texto(legenda);
}

}

DescricaoConstrutorEcontas PagamentoPcaspEcontas()
{
    DescricaoConstrutorEcontas d = Pagamento2015Econtas();
    semChave(d, "nbpag");
    semPassoInicial(d);
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.verificaConta.ocorrencia2 = QStringLiteral("COD_CONTA");
    const PasseConstrutorEcontas &baseOrcamentario = d.passes.at(0);
    const PasseConstrutorEcontas &baseFinanceiro = d.passes.at(1);
    const PasseConstrutorEcontas &baseVariacao = d.passes.at(2);

    // Budget pass, per payment: its event's rows, those on group 2 net of its retentions.
    PasseConstrutorEcontas orcamentario = baseOrcamentario;
    orcamentario.sqlDocumentos = comCampos(orcamentario.sqlDocumentos, CamposRetencao);
    orcamentario.achados.clear();
    orcamentario.tratamento100.reset();
    colunasOrcamentarias(orcamentario.colunas);
    orcamentario.ativo = [](const ContextoEcontas &ctx) { return !ctx.controles.consolidada; };

    // Consolidated, the budget pass reads every bank movement of a payment.
    PasseConstrutorEcontas porMovimento = baseFinanceiro;
    semPasso(porMovimento, "");
    porMovimento.sqlDocumentos = comCampos(porMovimento.sqlDocumentos, CamposRetencao);
    porMovimento.casos.clear();
    porMovimento.campoValor = baseOrcamentario.campoValor;
    porMovimento.colunaEvento = baseOrcamentario.colunaEvento;
    porMovimento.colunaHistorico = baseOrcamentario.colunaHistorico;
    porMovimento.contasPorLancamento = baseOrcamentario.contasPorLancamento;
    porMovimento.colunas = orcamentario.colunas;
    porMovimento.ativo = [](const ContextoEcontas &ctx) { return ctx.controles.consolidada; };

    // Financial pass, per bank movement: the credit of its bank account, with
    // that account's bank columns (nines for CONTIPO 1) and no transaction.
    PasseConstrutorEcontas financeiro = baseFinanceiro;
    semPasso(financeiro, " Reg100 Pagamentos Fianceiro");
    LinhaFixaEcontas movimento = baseFinanceiro.casos.at(0).documentos.at(0).linhas.at(0);
    semColunas(movimento.colunas, {QStringLiteral("BANCO"), QStringLiteral("AGENCIA"), QStringLiteral("CONTA_CORRENTE")});
    define(movimento.colunas, QStringLiteral("BRANCO2"), V::fixo(QStringLiteral("Pagamento Finaceiro")));
    for (const auto &[coluna, valor] : ColunasBancoEcontas({QString(), QStringLiteral("9999999999"), false}))
        define(movimento.colunas, coluna, valor);
    financeiro.casos.clear();
    financeiro.linhasFixas = {movimento};
    define(financeiro.colunas, QStringLiteral("TIPO_TRANSACAO"), V::fixo(QStringLiteral("0")));
    define(financeiro.colunas, QStringLiteral("NUM_TRANSACAO"), V::fixo(QStringLiteral(" ")));
    financeiro.procuraOrdenador = false;

    // Variation pass, per payment: the rows of its variation event.
    PasseConstrutorEcontas variacao = baseOrcamentario;
    semPasso(variacao, " Reg100 Pagamentos de Despesa Orçamentária");
    variacao.colunaEvento = baseVariacao.colunaEvento;
    variacao.colunaHistorico = baseVariacao.colunaHistorico;
    variacao.eventoDoRegistro = baseVariacao.eventoDoRegistro;
    variacao.contasPorLancamento = baseVariacao.contasPorLancamento;
    semColunas(variacao.colunas, {QStringLiteral("BANCO"), QStringLiteral("AGENCIA"), QStringLiteral("CONTA_CORRENTE")});
    define(variacao.colunas, QStringLiteral("BRANCO2"), V::fixo(QStringLiteral("Pagamento")));
    variacao.procuraOrdenador = false;

    d.passes = {orcamentario, porMovimento, financeiro, variacao};
    return d;
}
