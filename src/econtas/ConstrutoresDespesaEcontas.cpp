// The expense builders of the layouts from 2015: liquidations by sub-element,
// commitments with their procurement, and the fixed expense budget.
#include "econtas/LancamentosEcontas.h"
#include "sim/core/SimRotinas.h"

namespace {

using V = ValorColunaEcontas;

QString texto(const char *t) { return QString::fromUtf8(t); }

QString historico(const FonteLinhaEcontas &f, const char *coluna)
{
    return f.historico ? f.historico->texto(texto(coluna)).trimmed() : QString();
}

// Characters 5 and 6 of the commitment's expense nature.
QString elemento(const RegistroEcontas &doc) { return doc.texto(QStringLiteral("EMPNATUREZA")).mid(4, 2); }

// The entry row's columns with the tail of a builder inserted before REG090.
QStringList colunasCom(const QStringList &cauda)
{
    QStringList colunas = ColunasLinha100Econtas();
    colunas.removeAll(QStringLiteral("REG090"));
    colunas << cauda << QStringLiteral("REG090");
    return colunas;
}

// A refused entry row logged with the standard texts and the row's number.
TratamentoInsercaoEcontas registrada(const QString &rotulo)
{
    TratamentoInsercaoEcontas t;
    t.politica = PoliticaInsercaoEcontas::Registrada;
    t.tabela = t.relacao = rotulo;
    t.erroChaveEstrangeira = texto("Código da conta não localizado na tabela de contas extra");
    t.erroChavePrimaria = texto("Registro já Existe no Banco");
    t.ocorrencia1 = t.ocorrencia2 = QStringLiteral("SEQ_CONTABIL");
    return t;
}

// --- Liquidations ----------------------------------------------------------------

// The sub-element's credit: suppliers from element 14 on (but 16), salaries
// below it, for element 16 and for a payroll liquidation.
bool creditaFornecedores(const RegistroEcontas &doc)
{
    const QString e = elemento(doc);
    return e >= QLatin1String("14") && e != QLatin1String("16") && doc.texto(QStringLiteral("LIQTIPO")).trimmed() != u"3";
}

std::vector<LinhaFixaEcontas> parSubElemento()
{
    const auto inserir = [](const FonteLinhaEcontas &f) { return f.ctx.controles.inserirSubElemento; };
    const ColunasEcontas comuns = {
        {QStringLiteral("COD_EVENTO"), V::pela([](const FonteLinhaEcontas &f) {
             return historico(f, "EVENTO_VARIACAO_PATRIMONIAL");
         })},
        {QStringLiteral("COD_HISTORICO_PADRAO"), V::pela([](const FonteLinhaEcontas &f) {
             return historico(f, "HP_VARIACAO_PATRIMONIAL");
         })},
    };
    LinhaFixaEcontas debito{comuns, inserir, true};
    debito.colunas.push_back({QStringLiteral("OPERACAO_CONTABIL"), V::fixo(QStringLiteral("D"))});
    debito.colunas.push_back({QStringLiteral("COD_CONTA"), V::pela([](const FonteLinhaEcontas &f) {
                                  const QString pcasp = f.documento.texto(QStringLiteral("PLCPCASP")).trimmed().left(11);
                                  return pcasp.isEmpty()
                                             ? f.documento.texto(QStringLiteral("LISPLANOCONTAS")).trimmed().left(11)
                                             : pcasp;
                              })});
    debito.colunas.push_back({QStringLiteral("BRANCO2"), V::fixo(texto("Liquidação SubElemento"))});
    LinhaFixaEcontas credito{comuns, inserir, true};
    credito.colunas.push_back({QStringLiteral("OPERACAO_CONTABIL"), V::fixo(QStringLiteral("C"))});
    credito.colunas.push_back({QStringLiteral("COD_CONTA"), V::pela([](const FonteLinhaEcontas &f) {
                                   return creditaFornecedores(f.documento) ? QStringLiteral("21311019900")
                                                                           : QStringLiteral("21111010100");
                               })});
    credito.colunas.push_back({QStringLiteral("BRANCO2"), V::pela([](const FonteLinhaEcontas &f) {
                                   return creditaFornecedores(f.documento) ? texto("Liquidação SubElemento For")
                                                                           : texto("Liquidação SubElemento Sal");
                               })});
    return {debito, credito};
}

// --- Commitments -------------------------------------------------------------------

// The court event and history of a commitment by its element, with and without
// a procurement; a null event or history keeps the cost centre's.
struct EventoElementoEcontas {
    const char *elemento;
    const char *evento;
    const char *historico;
};

const EventoElementoEcontas ComLicitacao[] = {
    {"30", "2100", "21001"}, {"52", "2100", "21002"}, {"51", "2100", "21003"}, {"36", "2100", "21004"},
    {"39", "2100", "21004"}, {"35", "2100", "21004"}, {"", "2100", "21004"},
};
const EventoElementoEcontas SemLicitacao[] = {
    {"04", "2103", nullptr}, {"11", "2103", nullptr}, {"34", "2103", nullptr}, {"30", "2101", "21011"},
    {"36", "2101", "21014"}, {"39", "2101", "21014"}, {"35", "2101", "21014"}, {"52", "2101", "21012"},
    {"51", "2102", "21023"},
};

// The procurement's court modality by LICMODALIDADE.
const std::pair<const char *, const char *> ModalidadesLicitacao[] = {
    {"1", "01"}, {"2", "09"}, {"3", "10"}, {"4", "11"}, {"5", "12"},
    {"6", "13"}, {"7", "14"}, {"8", "06"}, {"9", "16"}, {"C", "19"},
};

// LICTIPO to TIPO_LICITACAO.
const std::pair<const char *, const char *> TiposLicitacao[] = {{"1", "2"}, {"2", "3"}, {"3", "4"}, {"4", "1"}};

template <size_t N>
QString busca(const std::pair<const char *, const char *> (&tabela)[N], const QString &chave, const char *outro)
{
    for (const auto &[de, para] : tabela)
        if (chave == QLatin1String(de))
            return QString::fromLatin1(para);
    return QString::fromLatin1(outro);
}

bool comLicitacao(const RegistroEcontas &doc)
{
    return doc.valor(QStringLiteral("EMPLICITACAO")).toLongLong() >= 1;
}

// A procurement with its edital: the commitment's procurement columns and event.
bool licitacaoPublicada(const RegistroEcontas &doc)
{
    return comLicitacao(doc) && !doc.nulo(QStringLiteral("LPECOD"));
}

std::pair<QString, QString> eventoEmpenho(const FonteLinhaEcontas &f)
{
    std::pair<QString, QString> r{historico(f, "EVENTO_EMPENHO"), historico(f, "HP_EMPENHO")};
    const QString e = elemento(f.documento);
    if (comLicitacao(f.documento)) {
        if (!licitacaoPublicada(f.documento))
            return r;
        for (const EventoElementoEcontas &c : ComLicitacao)
            if (e == QLatin1String(c.elemento))
                return {QString::fromLatin1(c.evento), QString::fromLatin1(c.historico)};
        return r;
    }
    for (const EventoElementoEcontas &c : SemLicitacao)
        if (e == QLatin1String(c.elemento))
            return {QString::fromLatin1(c.evento), c.historico ? QString::fromLatin1(c.historico) : r.second};
    return r;
}

QString modalidadeLicitacao(const RegistroEcontas &doc)
{
    return busca(ModalidadesLicitacao, doc.texto(QStringLiteral("LICMODALIDADE")).trimmed(), "00");
}

// The procurement's details are written unless its court modality is "01" or "02".
bool detalhaLicitacao(const RegistroEcontas &doc)
{
    return licitacaoPublicada(doc) && !QStringLiteral("01 02").contains(modalidadeLicitacao(doc));
}

// A procurement column: its value for a published procurement to detail, else the filler.
V colunaLicitacao(std::function<QVariant(const RegistroEcontas &)> valor, const char *enchimento)
{
    const QString padrao = QString::fromLatin1(enchimento);
    return V::pela([valor = std::move(valor), padrao](const FonteLinhaEcontas &f) {
        return detalhaLicitacao(f.documento) ? valor(f.documento) : QVariant(padrao);
    });
}

ColunasEcontas colunasEmpenho()
{
    const auto campo = [](const char *nome) {
        return [nome](const RegistroEcontas &d) { return QVariant(d.texto(QString::fromLatin1(nome))); };
    };
    const auto data = [](const char *nome) {
        return [nome](const RegistroEcontas &d) {
            return QVariant(DataTextoEcontas(d.valor(QString::fromLatin1(nome)).toDate()));
        };
    };
    return {
        {QStringLiteral("COD_EVENTO"), V::pela([](const FonteLinhaEcontas &f) { return eventoEmpenho(f).first; })},
        {QStringLiteral("COD_HISTORICO_PADRAO"),
         V::pela([](const FonteLinhaEcontas &f) { return eventoEmpenho(f).second; })},
        {QStringLiteral("MODALIDADE_LICITACAO"), V::pela([](const FonteLinhaEcontas &f) {
             return licitacaoPublicada(f.documento) ? modalidadeLicitacao(f.documento) : QStringLiteral("00");
         })},
        {QStringLiteral("TIPO_LICITACAO"), colunaLicitacao(
                                               [](const RegistroEcontas &d) {
                                                   return QVariant(busca(TiposLicitacao,
                                                                         d.texto(QStringLiteral("LICTIPO")).trimmed(), "0"));
                                               },
                                               "0")},
        {QStringLiteral("NUM_LICITACAO"), colunaLicitacao(campo("LICNUMERO"), " ")},
        {QStringLiteral("DATA_LICITACAO"), colunaLicitacao(data("LICDATA"), "00000000")},
        {QStringLiteral("OBJETO_LICITADO"), colunaLicitacao(
                                                [](const RegistroEcontas &d) {
                                                    return QVariant(RemoveCaracteresInvalidos(
                                                        d.texto(QStringLiteral("LICOBJETO")).left(100)));
                                                },
                                                " ")},
        {QStringLiteral("TIPO_APURACAO"), colunaLicitacao([](const RegistroEcontas &) { return QVariant(QStringLiteral("3")); }, "0")},
        {QStringLiteral("TIPO_PUBLICACAO"), colunaLicitacao([](const RegistroEcontas &) { return QVariant(QStringLiteral("4")); }, "0")},
        {QStringLiteral("DATA_PUBLICACAO"), colunaLicitacao(data("LPEDATA"), "00000000")},
        {QStringLiteral("VALOR_ADJUDICADO"), colunaLicitacao(
                                                 [](const RegistroEcontas &d) {
                                                     return QVariant(ValorTextoEcontas(
                                                         Currency::fromVariant(d.valor(QStringLiteral("LICVALORORCADO")))));
                                                 },
                                                 "000000000000000")},
        // The procurement's bar code, and over it the contract's.
        {QStringLiteral("COD_LICITACAO"), V::pela([](const FonteLinhaEcontas &f) {
             const RegistroEcontas &d = f.documento;
             if (!d.nulo(QStringLiteral("CTRCODIGOBARRA")))
                 return d.valor(QStringLiteral("CTRCODIGOBARRA"));
             if (licitacaoPublicada(d))
                 return d.valor(QStringLiteral("LICCODIGOBARRA"));
             return QVariant(QStringLiteral(" "));
         })},
    };
}

}

DescricaoConstrutorEcontas Liquidacao2015Econtas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("liq2015");
    d.legenda = QStringLiteral(" Reg100 Liquidacao de Despesa Patrimonial");
    d.rotulo = texto("Liquidação");
    d.relacaoAssinatura = texto("Liquidação");
    PasseConstrutorEcontas p = PasseDespesaEcontas(
        QStringLiteral("LIQUIDACAOSUBELEMENTO S JOIN LIQUIDACAO L ON L.LIQCOD = S.LISLIQUIDACAO "
                       "JOIN PLANOCONTAS PC ON PC.PLCCONTA = S.LISPLANOCONTAS "
                       "JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO"),
        QStringLiteral("L.LIQCOD, L.LIQDATA, L.LIQHISTORICO, L.LIQTIPO, S.LISLIQUIDACAO, S.LISPLANOCONTAS, "
                       "S.LISVALOR, PC.PLCPCASP"),
        QStringLiteral("L.LIQDATA BETWEEN :DTI AND :DTF"),
        QStringLiteral("L.LIQDATA, L.LIQCOD, S.LISPLANOCONTAS, S.LISVALOR"));
    p.campoData = QStringLiteral("LIQDATA");
    p.campoValor = QStringLiteral("LISVALOR");
    p.campoHistorico = QStringLiteral("LIQHISTORICO");
    p.campoDocumento = QStringLiteral("LIQCOD");
    p.colunaEvento = QStringLiteral("EVENTO_LIQUIDACAO");
    p.colunaHistorico = QStringLiteral("HP_LIQUIDACAO");
    p.contasPorLancamento = true;
    p.linhasAposPrimeira = parSubElemento();
    p.colunas = {{QStringLiteral("COD_LICITACAO"), V::fixo(QString(QLatin1String("")))},
                 {QStringLiteral("LANCAMENTO"), V::doCampo(QStringLiteral("LISLIQUIDACAO"))}};
    p.lote = PosicaoLoteEcontas::Ultimo;
    p.fatorLote = 3;
    d.passes = {p};
    d.prefixo = QStringLiteral("LIQ");
    d.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    d.tratamento100 = registrada(d.rotulo);
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    d.colunas100 = colunasCom({QStringLiteral("COD_LICITACAO"), QStringLiteral("LANCAMENTO")});
    return d;
}

DescricaoConstrutorEcontas Empenho2015Econtas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("emp2015");
    d.legenda = QStringLiteral(" Reg100 Empenhos");
    d.rotulo = QStringLiteral("Despesa Empenhada");
    d.relacaoAssinatura = QStringLiteral("Empenho");
    PasseConstrutorEcontas p = PasseDespesaEcontas(
        QStringLiteral("EMPENHO E LEFT JOIN LICITACAO LI ON LI.LICCOD = E.EMPLICITACAO "
                       "LEFT JOIN LICITACAOPUBLICACAOEDITAL PE ON PE.LPECOD = "
                       "(SELECT MIN(X.LPECOD) FROM LICITACAOPUBLICACAOEDITAL X WHERE X.LPELICITACAO = LI.LICCOD) "
                       "LEFT JOIN CONTRATOS CT ON CT.CTRCOD = E.EMPCONTRATO"),
        QStringLiteral("E.EMPDATA, E.EMPVALOR, E.EMPHISTORICO, E.EMPLICITACAO, E.EMPCENTROCUSTO, LI.LICMODALIDADE, "
                       "LI.LICTIPO, LI.LICNUMERO, LI.LICDATA, LI.LICOBJETO, LI.LICVALORORCADO, LI.LICCODIGOBARRA, "
                       "PE.LPECOD, PE.LPEDATA, CT.CTRCODIGOBARRA"),
        QStringLiteral("E.EMPDATA BETWEEN :DTI AND :DTF"), QStringLiteral("E.EMPDATA, E.EMPCOD"));
    p.campoData = QStringLiteral("EMPDATA");
    p.campoValor = QStringLiteral("EMPVALOR");
    p.campoHistorico = QStringLiteral("EMPHISTORICO");
    p.campoDocumento = QStringLiteral("EMPNUMERO");
    p.colunaEvento = QStringLiteral("EVENTO_EMPENHO");
    p.colunaHistorico = QStringLiteral("HP_EMPENHO");
    p.colunas = colunasEmpenho();
    p.semContas.achados = {{{}, QStringLiteral("Empenho"), QStringLiteral("Centro Custo"), QStringLiteral("Evento"),
                            texto("Evento não localizado para Centro de Custos Informado"),
                            [](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("EMPNUMERO")); },
                            [](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("EMPCENTROCUSTO")); },
                            false}};
    p.semContas.campoCaixa = QStringLiteral("EMPCOD");
    p.semContas.campoUmaVez = QStringLiteral("EMPCENTROCUSTO");
    p.achados = {{[](const FonteLinhaEcontas &f) { return f.historico && historico(f, "HP_EMPENHO").isEmpty(); },
                  QStringLiteral("Centro de Custos"), texto("Histórico Padrão"), QString(),
                  texto("Histórico Padrã não informa para este Centro de custos"), {},
                  [](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("EMPCENTROCUSTO")); },
                  false}};
    p.lote = PosicaoLoteEcontas::Primeiro;
    p.eventoLote = QStringLiteral("2100");
    p.fatorLote = 2;
    d.passes = {p};
    d.prefixo = QStringLiteral("8EP");
    d.loteAntes2021 = false;
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    d.verificaConta.ativa = true;
    d.verificaCredor.ativa = true;
    d.colunas100 = colunasCom({QStringLiteral("COD_LICITACAO")});
    return d;
}

DescricaoConstrutorEcontas OrcamentoDespesa2015Econtas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("odesp2015");
    d.legenda = QStringLiteral(" Reg100 Orçamento Despesa");
    d.rotulo = texto("Orçamento da Despesa ");
    d.relacaoAssinatura = texto("Orçamento despesa");
    const QString juncoes = QStringLiteral(
        " FROM DOTACOES D"
        " JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = D.DOTCODORGAO AND U.UNDCODIGO = D.DOTCODUNIDADE"
        " JOIN PROGRAMAS P ON P.PROCODIGO = D.DOTCODPROGRAMA"
        " JOIN PROJETOSATIVIDADES J ON J.PRJNUMERO = D.DOTNUMEROPROJETO"
        " JOIN NATUREZADESPESA N ON N.NATCOD = D.DOTELEMENTO"
        " WHERE D.DOTREDUZIDO IS NOT NULL");
    PasseConstrutorEcontas p;
    p.sqlContagem = QStringLiteral("SELECT COUNT(*)") + juncoes;
    p.sqlDocumentos = QStringLiteral(
                          "SELECT D.DOTREDUZIDO, D.DOTVALOR, D.DOTELEMENTO, D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, "
                          "D.DOTCODPROGRAMA, D.DOTCODTIPO, D.DOTCODPROJETO, P.PRONOME, J.PRJNOME, U.UNDTIPOADM, "
                          "U.UNDCODORGAOTCMPA, N.NATCOD_TCMPA, "
                          "DATEADD(YEAR, CAST(:EXERCICIO AS INTEGER) - 2000, DATE '2000-01-01') AS DATAORCAMENTO")
                      + juncoes;
    p.orgaoDocumento = QStringLiteral("D.DOTCODORGAO");
    p.unidadeDocumento = QStringLiteral("D.DOTCODUNIDADE");
    p.ordemDocumentos = QStringLiteral(" ORDER BY D.DOTREDUZIDO");
    p.campoData = QStringLiteral("DATAORCAMENTO");
    p.campoValor = QStringLiteral("DOTVALOR");
    p.camposDocumento.pessoa.clear();
    p.camposDocumento.modalidade.clear();
    const auto lado = [](const char *conta, const char *operacao) {
        return LinhaFixaEcontas{{{QStringLiteral("COD_CONTA"), V::fixo(QString::fromLatin1(conta))},
                                 {QStringLiteral("OPERACAO_CONTABIL"), V::fixo(QString::fromLatin1(operacao))}},
                                {},
                                false};
    };
    p.linhasFixas = {lado("52211010000", "D"), lado("62211000000", "C")};
    p.colunas = {
        {QStringLiteral("COD_EVENTO"), V::fixo(QStringLiteral("2000"))},
        {QStringLiteral("COD_HISTORICO_PADRAO"), V::fixo(QStringLiteral("20000"))},
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"),
         V::fixo(texto("Pelo registro da despesa fixada aprovada pela Lei Orçamentária Anual"))},
        {QStringLiteral("NUM_DOCUMENTO"), V::fixo(QStringLiteral(" "))},
        {QStringLiteral("TIPO_DOC_PROCESSADO"), V::fixo(QStringLiteral("00"))},
        {QStringLiteral("DOC_CREDOR"), V::fixo(QStringLiteral("00000000000000"))},
        {QStringLiteral("NOME_CREDOR"), V::fixo(QStringLiteral(" "))},
        {QStringLiteral("MODALIDADE_EMPENHO"), V::fixo(QStringLiteral("0"))},
        {QStringLiteral("CLASS_REC_DESP"), V::doCampo(QStringLiteral("NATCOD_TCMPA"))},
    };
    p.lote = PosicaoLoteEcontas::Primeiro;
    p.eventoLote = QStringLiteral("2000");
    p.fatorLote = 1;
    d.passes = {p};
    d.prefixo = QStringLiteral("1ODE");
    d.digitos = 4;
    d.loteAntes2021 = false;
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.tratamento100 = registrada(d.rotulo);
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    d.ordenadorPadraoVazio = true;
    d.verificaConta.ativa = true;
    d.verificaConta.tabela = texto("Orçamento");
    d.verificaConta.relacao = QStringLiteral("PCASP");
    d.verificaConta.erro = QStringLiteral("Conta Inexistente no PCASP");
    d.verificaConta.cadaLinha = true;
    return d;
}
