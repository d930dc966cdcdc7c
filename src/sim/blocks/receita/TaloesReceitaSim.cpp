#include "TaloesReceitaSim.h"

#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/blocks/receita/AnulacoesReceitaSim.h"
#include "sim/blocks/receita/DiariasSim.h"
#include "sim/blocks/receita/ReceitaExtraSim.h"
#include "sim/blocks/receita/RegrasReceitaSim.h"
#include "sim/blocks/receita/TransferenciasSim.h"
#include "sim/core/ContaBancariaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimRotinas.h"

#include <memory>

namespace {

const QString Erro = OcorrenciaErro;
const QString Aviso = OcorrenciaAviso;

QString c(const char *nome) { return QString::fromLatin1(nome); }

// Passes of the source: the month's receipts, the month's FUNDEB deductions
// and the receipts of value zero of the year so far.
enum Passo { Receitas = 1, Deducoes = 2, ReceitasZeradas = 3 };

// The current source row's pass and its place in the pass (from 1). The
// receipts' passes are counted as their rows come in, in the order of their
// receipt and split; the deductions carry both from the source.
struct PosicaoTR {
    int passo = 0;
    int ordem = 0;
    int linha = 0;   // LINHA of the row's findings
    // Whether SIM_RE201 holds a budget line, by its key (the writer does not
    // change that table).
    QHash<QString, bool> orcamentos;
};

// Columns filled by the row's rules (calculaTR).
ElementoSim calculado(const QString &coluna)
{
    return elemento::gravado(
        elemento::texto(coluna, [](ExecucaoRegistroSim &, const RegistroSim &) { return QVariant(QString()); }));
}

// The split rows of the governo's receipts (passes 1 and 3).
const QString juncaoReceitas = QStringLiteral(
    "FROM RECEITA_ORC R JOIN RECEITA_ORC_FONTE F ON F.ROFRECEITA = R.REOCOD "
    "JOIN NATUREZARECEITA N ON N.NATCOD = R.REOCLASSIFICACAO "
    "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = R.REOORGAO AND U.UNDCODIGO = R.REOUNIDADE ");

QString selecaoReceitas(int passo, const QString &condicao)
{
    return QStringLiteral(
               "SELECT %1 AS PASSO, CAST(NULL AS BIGINT) AS ORDEM_PASSO, CAST(NULL AS BIGINT) AS LINHA, "
               "R.REOCOD, R.REOTALAO, R.REODATARECEITA, R.REOVALOR, R.REOHISTORICO, R.REOPESSOA, R.REOORGAO, "
               "R.REOUNIDADE, R.REOCLASSIFICACAO, R.REOORCAMENTORECEITA, R.REOPAGAMENTO, R.REORPPAGAMENTO, "
               "R.REOMOVIMENTOEXTRA, R.REOCODCONTA, R.REOPCASP, F.ROFFONTE, F.ROFVALOR, N.NATEVENTOPCASP, "
               "O.ORCORGAO, O.ORCUNIDADE, CAST(NULL AS VARCHAR(20)) AS ORCCLASSIFICACAO, "
               "CAST(NULL AS VARCHAR(20)) AS ORC_DETALHE, CAST(NULL AS INTEGER) AS MBACOD_DEDUCAO, F.ROFCOD ")
        .arg(passo)
        + juncaoReceitas
        + QStringLiteral("LEFT JOIN ORCAMENTORECEITA O ON O.ORCCOD = R.REOORCAMENTORECEITA "
                         "WHERE U.UNDSIMINDIVIDUAL = :GOV AND ")
        + condicao;
}

const QString condicaoReceitasDoMes =
    QStringLiteral("EXTRACT(MONTH FROM R.REODATARECEITA) = :MES AND R.REOVALOR > 0");
const QString condicaoReceitasZeradas =
    QStringLiteral("EXTRACT(MONTH FROM R.REODATARECEITA) <= :MES AND R.REOVALOR = 0");

// The month's receipts of a nature whose budget line has a deduction account,
// with their first FUNDEB deduction movement. Their findings carry the row
// counter that the month's receipts left.
QString selecaoDeducoes(bool comReceitas)
{
    const QString linha = comReceitas ? QStringLiteral("(SELECT COUNT(*) ") + juncaoReceitas
                                            + QStringLiteral("WHERE U.UNDSIMINDIVIDUAL = :GOV AND ")
                                            + condicaoReceitasDoMes + u')'
                                      : QStringLiteral("0");
    return QStringLiteral(
               "SELECT 2 AS PASSO, ROW_NUMBER() OVER (ORDER BY L.REOCOD, R.ORCCOD, O.ORCCONTA, O.ORCCLASSIFICACAO) "
               "AS ORDEM_PASSO, %1 AS LINHA, "
               "L.REOCOD, L.REOTALAO, L.REODATARECEITA, L.REOVALOR, L.REOHISTORICO, L.REOPESSOA, L.REOORGAO, "
               "L.REOUNIDADE, L.REOCLASSIFICACAO, L.REOORCAMENTORECEITA, L.REOPAGAMENTO, L.REORPPAGAMENTO, "
               "L.REOMOVIMENTOEXTRA, L.REOCODCONTA, L.REOPCASP, CAST(NULL AS VARCHAR(10)) AS ROFFONTE, "
               "CAST(NULL AS NUMERIC(18,2)) AS ROFVALOR, CAST(NULL AS VARCHAR(20)) AS NATEVENTOPCASP, R.ORCORGAO, R.ORCUNIDADE, "
               "O.ORCCLASSIFICACAO, R.ORC_DETALHE, "
               "(SELECT FIRST 1 M.MBACOD FROM MOV_BANCO M WHERE M.MBACODRECEITAORC = L.REOCOD AND "
               "M.MBASUBTIPOLANC = 'X' ORDER BY M.MBACOD) AS MBACOD_DEDUCAO, CAST(NULL AS INTEGER) AS ROFCOD "
               "FROM ORCAMENTORECEITA R JOIN ORCAMENTORECEITACONTA O ON O.ORCORCAMENTORECEITA = R.ORCCOD "
               "JOIN RECEITA_ORC L ON L.REOORGAO = R.ORCORGAO AND L.REOUNIDADE = R.ORCUNIDADE AND "
               "L.REOCLASSIFICACAO = R.ORCNATUREZARECEITA "
               "WHERE EXTRACT(MONTH FROM L.REODATARECEITA) = :MES AND O.ORCCLASSIFICACAO IS NOT NULL AND "
               "O.ORCTIPOCONTA = 3")
        .arg(linha);
}

bool camara(const SimContexto &ctx) { return ctx.TipoEntidadeSim == 2; }

ConsultaSim origemTR(const SimContexto &ctx)
{
    QStringList partes;
    const bool receitas = !camara(ctx);
    if (receitas)
        partes << selecaoReceitas(Receitas, condicaoReceitasDoMes);
    if (ctx.TipoGovernoSim == 1)
        partes << selecaoDeducoes(receitas);
    if (receitas)
        partes << selecaoReceitas(ReceitasZeradas, condicaoReceitasZeradas);
    if (partes.isEmpty())
        partes << QStringLiteral("SELECT * FROM (") + selecaoReceitas(Receitas, condicaoReceitasDoMes)
                      + QStringLiteral(") NENHUMA WHERE 1 = 0");
    platform::Params p{{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
    if (receitas || ctx.TipoGovernoSim != 1)
        p.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
    // The deductions by their place; the receipts (no place) by receipt and split.
    return {partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 4, 27"), p};
}

// The zero-valued source splits go for good, of every receipt and governo.
void apagaFontesZeradas(ExecucaoRegistroSim &e)
{
    e.banco().exec(QStringLiteral("DELETE FROM RECEITA_ORC_FONTE WHERE ROFVALOR = 0"));
}

int passoDe(const RegistroSim &r) { return int(r.valorCampo(c("PASSO")).toLongLong()); }

void mostraDado(ExecucaoRegistroSim &e, const QString &dado)
{
    if (e.contexto().mostraDado)
        e.contexto().mostraDado(dado);
}

// The first MOV_BANCO row by key where coluna equals valor: the fields the
// credit rules read.
const QVariantList &movimento(ExecucaoRegistroSim &e, const QString &coluna, const QVariant &valor,
                              const QString &condicao = QString())
{
    return e.procura(QStringLiteral("SELECT FIRST 1 MBACOD, MBAVALOR, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, "
                                    "MBACONTADEBITO, MBACONTACREDITO FROM MOV_BANCO WHERE ")
                         + coluna + QStringLiteral(" = :VALOR ") + condicao + QStringLiteral(" ORDER BY MBACOD"),
                     {{QStringLiteral("VALOR"), valor}});
}
enum CampoMovimento { MbaCod, MbaValor, MbaNumDocumento, MbaDigito, MbaTipDocumento, MbaContaDebito, MbaContaCredito };
QString texto(const QVariantList &linha, int i)
{
    return linha.isEmpty() || linha[i].isNull() ? QString() : linha[i].toString();
}

bool existeConta(ExecucaoRegistroSim &e, const QVariant &conta)
{
    return !conta.isNull() && !e.procura(QStringLiteral("SELECT 1 FROM CONTA WHERE CONCOD = :CONTA"),
                                         {{QStringLiteral("CONTA"), conta}})
                                   .isEmpty();
}

void defineCredito(RegistroSim &r, const CreditoReceitaSim &credito)
{
    r.define(c("TR_NUM_BANCO"), credito.banco);
    r.define(c("TR_NUM_AGENCIA"), credito.agencia);
    r.define(c("TR_NUM_CONTA"), credito.conta);
    r.define(c("TR_NUM_DOC_CREDITO"), credito.documento);
    r.define(c("TR_TIPO_DOC_CREDITO"), credito.tipo);
}

void defineConta(CreditoReceitaSim &credito, const ContaBancariaSim &conta)
{
    credito.banco = conta.banco;
    credito.agencia = conta.agencia;
    credito.conta = conta.conta;
}

// The credit fields of a receipt split (A.7 and B.1 to B.4).
CreditoReceitaSim creditoDaReceita(ExecucaoRegistroSim &e, const RegistroSim &r, const PosicaoTR &posicao)
{
    const QString talao = r.campo(c("REOTALAO"));
    CreditoReceitaSim credito;
    QString vinculo;
    for (const auto &[campoReceita, campoMovimento] :
         {std::pair{"REOPAGAMENTO", "MBAPAGAMENTO"}, std::pair{"REORPPAGAMENTO", "MBARPPAGAMENTO"},
          std::pair{"REOMOVIMENTOEXTRA", "MBACODRECDESEXT"}})
        if (r.valorCampo(c(campoReceita)).toLongLong() >= 1) {
            vinculo = c(campoMovimento);
            const QVariantList &m = movimento(e, vinculo, r.valorCampo(c(campoReceita)));
            credito.documento = SoNumeros(texto(m, MbaNumDocumento) + texto(m, MbaDigito));
            credito.tipo = texto(m, MbaTipDocumento);
            if (m.isEmpty() || !DocumentoCreditoValidoSim(credito.documento)) {
                credito.documento = talao;
                credito.tipo = QStringLiteral("2");
            }
            defineConta(credito, ContaDaReceitaSim(e, m.isEmpty() ? QVariant() : m[MbaContaCredito], true));
            return credito;
        }

    // The receipts' debit sums and first movements, read once per writer.
    const QVariant receita = r.valorCampo(c("REOCOD"));
    const QVariantList &soma = e.procuraPorChave(
        QStringLiteral("SELECT MBACODRECEITAORC, SUM(MBAVALOR) FROM MOV_BANCO WHERE MBACODRECEITAORC IS NOT NULL AND "
                       "MBATIPOMOVIMENTO = 'D' GROUP BY MBACODRECEITAORC"),
        {}, receita);
    const Currency lancado = soma.isEmpty() ? Currency() : Currency::fromVariant(soma[0]);
    const Currency valorTalao = Currency::fromVariant(r.valorCampo(c("REOVALOR")));
    const QString numero = r.text(c("TR_NUMERO_TALAO"));
    if (valorTalao.formatBr() != lancado.formatBr())
        e.achado({posicao.passo == Receitas ? Erro : Aviso, QStringLiteral("401-Receita Orçamentária"), c("0"),
                  QStringLiteral("Lançamento Financeiro"),
                  QStringLiteral("Valor do Talão (") + valorTalao.formatBr()
                      + QStringLiteral(") difere do lançamento Financeiro"),
                  lancado.formatBr(), numero, posicao.linha});
    const QVariantList &m = e.procuraPorChave(
        QStringLiteral("SELECT MBACODRECEITAORC, MBACOD, MBAVALOR, MBANUMDOCUMENTO, MBADIGITO, MBATIPDOCUMENTO, "
                       "MBACONTADEBITO, MBACONTACREDITO FROM MOV_BANCO WHERE MBACODRECEITAORC IS NOT NULL "
                       "ORDER BY MBACODRECEITAORC, MBACOD"),
        {}, receita);
    credito.documento = SoNumeros(texto(m, MbaNumDocumento) + texto(m, MbaDigito));
    if (m.isEmpty() || !DocumentoCreditoValidoSim(credito.documento))
        credito.documento = talao;
    credito.tipo = texto(m, MbaTipDocumento);
    if (m.isEmpty())
        e.achado({Aviso, QStringLiteral("401-Receita Orçamentária"), c("1"), QStringLiteral("Lançamento Financeiro"),
                  QStringLiteral("Talao sem lançamento Financeiro"), QString(), numero, posicao.linha});
    const QVariant debito = m.isEmpty() ? QVariant() : m[MbaContaDebito];
    defineConta(credito, ContaDaReceitaSim(e, existeConta(e, debito) ? debito : r.valorCampo(c("REOCODCONTA")), true));
    return credito;
}

void defineContribuinte(ExecucaoRegistroSim &e, RegistroSim &r)
{
    const QVariantList &p = e.procura(
        QStringLiteral("SELECT PESTIPO, PESCPF, PESCNPJ, PESNOME FROM PESSOA WHERE PESCOD = :PESSOA"),
        {{QStringLiteral("PESSOA"), r.valorCampo(c("REOPESSOA"))}});
    const ContribuinteReceitaSim contribuinte =
        ContribuinteReceitaSimDe(!p.isEmpty(), texto(p, 0), texto(p, 1), texto(p, 2), texto(p, 3),
                                 e.contexto().CnpjEntidadeSim, 60);
    r.define(c("TR_TIPO_DOC_CREDOR"), contribuinte.tipo);
    r.define(c("TR_DOC_CREDOR"), contribuinte.documento);
    r.define(c("TR_NOME_CREDOR"), contribuinte.nome);
}

// The first non-null complement of a forecast row (exercises after 2019).
QString complementoFonte(ExecucaoRegistroSim &e, const QString &condicao, const platform::Params &p)
{
    if (e.contexto().Exercicio <= 2019)
        return QStringLiteral("0000");
    const QVariantList &r = e.procura(
        QStringLiteral("SELECT FIRST 1 PREFONTECOMPLEMENTO FROM PREVISAOFONTERECEITA WHERE ") + condicao
            + QStringLiteral(" ORDER BY PRECOD"),
        p);
    return r.isEmpty() || r[0].isNull() ? QStringLiteral("0000") : r[0].toString();
}

bool existeOrcamento(ExecucaoRegistroSim &e, PosicaoTR &estado, const QString &orgao, const QString &unidade,
                     const RegistroSim &r)
{
    const platform::Params chave{{c("RE_CODIGO_ORGAO"), orgao},
                                 {c("RE_CODIGO_UNIDADE"), unidade},
                                 {c("RE_CODIGO_RUBRICA"), r.text(c("TR_CODIGO_RUBRICA"))},
                                 {c("RE_GRUPO_FONTE"), r.text(c("TR_GRUPO_FONTE"))},
                                 {c("RE_ESPECIFICA_FONTE"), r.text(c("TR_ESPECIFICA_FONTE"))},
                                 {c("RE_CD_RUBRICA_COM"), r.text(c("TR_CD_RUBRICA_COM"))}};
    // A null text binds NULL, an empty one '': they are told apart.
    QString texto;
    for (const auto &[coluna, valor] : chave) {
        const QString v = valor.toString();
        texto += v.isNull() ? QStringLiteral("\x01") : u'\x02' + v;
        texto += QChar(0x1F);
    }
    const auto achado = estado.orcamentos.constFind(texto);
    if (achado != estado.orcamentos.cend())
        return *achado;
    const bool existe = e.existe(QStringLiteral("SIM_RE201"), chave);
    estado.orcamentos.insert(texto, existe);
    return existe;
}

// A receipt's source split (passes 1 and 3).
void calculaSplit(ExecucaoRegistroSim &e, RegistroSim &r, PosicaoTR &posicao)
{
    const QString talao = r.campo(c("REOTALAO"));
    if (!r.origem()->isNull(c("NATEVENTOPCASP")) && r.origem()->isNull(c("REOPCASP")))
        e.achado({Erro, c("Receita"), c("PCASP"), c("Conta PCASP"),
                  QStringLiteral("Falta Informar Conta PCASP Para Este Talão"), r.campo(c("REOCOD")), talao,
                  posicao.linha});
    const QString fonte = r.campo(c("ROFFONTE"));
    const FonteSim &f = e.fonte(fonte);
    mostraDado(e, talao);
    const QString classificacao = r.campo(c("REOCLASSIFICACAO"));
    r.define(c("TR_CODIGO_RUBRICA"), classificacao.left(12));
    r.define(c("TR_CD_RUBRICA_COM"), classificacao.mid(12, 3));
    r.define(c("TR_GRUPO_FONTE"), f.grupo);
    r.define(c("TR_ESPECIFICA_FONTE"), f.especificacao);
    const int data = DataInteiraSim(r.valorCampo(c("REODATARECEITA")));
    r.define(c("TR_DATA_TALAO"), data);
    r.define(c("TR_DATA_CREDITO"), data);
    r.define(c("TR_VALOR"), QVariant::fromValue(Currency::fromVariant(r.valorCampo(c("ROFVALOR")))));
    r.define(c("TR_COMP_FONTE"),
             complementoFonte(e, QStringLiteral("PREORCAMENTORECEITA = :ORC AND PREFONTERECURSO = :FONTE"),
                              {{QStringLiteral("ORC"), r.valorCampo(c("REOORCAMENTORECEITA"))},
                               {QStringLiteral("FONTE"), fonte}}));
    // The budget line: the receipt's own unit, else the units sent apart as
    // "AA", else the budget revenue line's.
    const QString orgao = r.campo(c("REOORGAO"));
    const QString unidade = r.campo(c("REOUNIDADE"));
    QString orgaoEnviado = orgao, unidadeEnviada = unidade;
    if (!existeOrcamento(e, posicao, orgao, unidade, r)) {
        if (existeOrcamento(e, posicao, c("AA"), c("AA"), r)) {
            orgaoEnviado = unidadeEnviada = c("AA");
        } else {
            orgaoEnviado = r.campo(c("ORCORGAO"));
            unidadeEnviada = r.campo(c("ORCUNIDADE"));
        }
    }
    r.define(c("TR_CODIGO_ORGAO"), orgaoEnviado);
    r.define(c("TR_CODIGO_UNIDADE"), unidadeEnviada);
    defineContribuinte(e, r);
    CreditoReceitaSim credito = creditoDaReceita(e, r, posicao);
    NormalizaCreditoReceitaSim(credito, talao);
    defineCredito(r, credito);
}

// A FUNDEB deduction (pass 2); false when the receipt has no deduction
// movement of positive value.
bool calculaDeducao(ExecucaoRegistroSim &e, RegistroSim &r, const PosicaoTR &posicao)
{
    const QVariant codigo = r.valorCampo(c("MBACOD_DEDUCAO"));
    const QString talao = r.campo(c("REOTALAO"));
    mostraDado(e, talao + u'-' + (codigo.isNull() ? QString() : codigo.toString()));
    if (codigo.isNull())
        return false;
    const QVariantList &m = movimento(e, c("MBACOD"), codigo);
    const Currency valor = m.isEmpty() ? Currency() : Currency::fromVariant(m[MbaValor]);
    if (valor <= Currency())
        return false;

    const QString classificacao = r.campo(c("ORCCLASSIFICACAO"));
    r.define(c("TR_CODIGO_RUBRICA"), classificacao.left(12));
    if (classificacao.isEmpty())
        e.achado({Erro, c("Receita"), QStringLiteral("Orçamento"), QString(),
                  QStringLiteral("Talão dedução sem a conta dedutoura correspondente"), classificacao,
                  r.campo(c("REOCLASSIFICACAO")), posicao.linha});
    const QString detalhe = r.campo(c("ORC_DETALHE"));
    const QString codigoReceita = detalhe.size() == 15 ? detalhe : classificacao;
    const QString colunasRE = QStringLiteral(
        "SELECT FIRST 1 RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM, "
        "RE_CODIGO_RUBRICA FROM SIM_RE201 WHERE ");
    const QString ordemRE = QStringLiteral(
        " ORDER BY RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, RE_GRUPO_FONTE, "
        "RE_ESPECIFICA_FONTE");
    QVariantList orcamento =
        e.procura(colunasRE + QStringLiteral("RE_CODIGO_RUBRICA = :RUBRICA AND RE_CD_RUBRICA_COM = :COM AND "
                                             "RE_CODIGO_ORGAO = :ORGAO AND RE_CODIGO_UNIDADE = :UNIDADE")
                      + ordemRE,
                  {{QStringLiteral("RUBRICA"), codigoReceita.left(12)},
                   {QStringLiteral("COM"), codigoReceita.mid(12, 3)},
                   {QStringLiteral("ORGAO"), r.campo(c("ORCORGAO"))},
                   {QStringLiteral("UNIDADE"), r.campo(c("ORCUNIDADE"))}});
    if (orcamento.isEmpty())
        orcamento = e.procura(colunasRE + QStringLiteral("RE_CODIGO_RUBRICA || RE_CD_RUBRICA_COM = :CLASSIFICACAO")
                                  + ordemRE,
                              {{QStringLiteral("CLASSIFICACAO"), classificacao}});
    const char *colunas[] = {"TR_CODIGO_ORGAO",     "TR_CODIGO_UNIDADE", "TR_GRUPO_FONTE",
                             "TR_ESPECIFICA_FONTE", "TR_CD_RUBRICA_COM", "TR_CODIGO_RUBRICA"};
    for (int i = 0; i < 6; ++i)
        if (!orcamento.isEmpty() || i < 5)
            r.define(c(colunas[i]), texto(orcamento, i));
    if (orcamento.isEmpty())
        e.achado({Erro, QStringLiteral("Talões"), QStringLiteral("Orçamento Receita"), QStringLiteral("Classificação"),
                  QStringLiteral("Classificação da receita não consta no orçamento"),
                  QStringLiteral(" -  - ") + r.text(c("TR_CODIGO_RUBRICA")), talao, posicao.linha});
    r.define(c("TR_COMP_FONTE"),
             complementoFonte(e, QStringLiteral("PRENATUREZARECEITA = :NATUREZA AND PREFONTERECURSO = :FONTE"),
                              {{QStringLiteral("NATUREZA"),
                                r.text(c("TR_CODIGO_RUBRICA")) + r.text(c("TR_CD_RUBRICA_COM"))},
                               {QStringLiteral("FONTE"),
                                r.text(c("TR_GRUPO_FONTE")) + r.text(c("TR_ESPECIFICA_FONTE"))}}));

    // The receipt's date raised to the competence's first day; the credit's not.
    const SimContexto &ctx = e.contexto();
    const int data = DataInteiraSim(r.valorCampo(c("REODATARECEITA")));
    const int primeiroDia = (ctx.anoCompetencia() + ctx.mesCompetencia() + QStringLiteral("01")).toInt();
    r.define(c("TR_DATA_TALAO"), std::max(data, primeiroDia));
    r.define(c("TR_DATA_CREDITO"), data);
    r.define(c("TR_VALOR"), QVariant::fromValue(-valor));
    defineContribuinte(e, r);

    CreditoReceitaSim credito;
    credito.documento = SoNumeros(texto(m, MbaNumDocumento) + texto(m, MbaDigito));
    credito.tipo = texto(m, MbaTipDocumento);
    const QVariant debito = m[MbaContaDebito];
    defineConta(credito, ContaDaReceitaSim(e, existeConta(e, debito) ? debito : r.valorCampo(c("REOCODCONTA")), true));
    NormalizaCreditoReceitaSim(credito, talao);
    defineCredito(r, credito);
    return true;
}

// Runs for every source row, in the source's order.
void posiciona(PosicaoTR &posicao, const RegistroSim &r)
{
    const int passo = passoDe(r);
    if (passo == Deducoes) {
        posicao.passo = passo;
        posicao.ordem = int(r.valorCampo(c("ORDEM_PASSO")).toLongLong());
        posicao.linha = int(r.valorCampo(c("LINHA")).toLongLong());
        return;
    }
    posicao.ordem = passo == posicao.passo ? posicao.ordem + 1 : 1;
    posicao.passo = passo;
    posicao.linha = posicao.ordem;
}

bool calculaTR(ExecucaoRegistroSim &e, RegistroSim &r, PosicaoTR &posicao)
{
    posiciona(posicao, r);
    const int passo = posicao.passo;
    if (posicao.ordem == 1)
        e.contexto().status(passo == Deducoes ? QStringLiteral("Talões de Receita Orçamentária de deduções FUNDEB")
                                              : QStringLiteral("Talões de Receita Orçamentária Mês atual"));
    r.define(c("TR_HISTORICO"), HistoricoReceitaSim(r.campo(c("REOHISTORICO"))));
    if (passo == Deducoes)
        return calculaDeducao(e, r, posicao);
    calculaSplit(e, r, posicao);
    return true;
}

// The findings of a refused row: organ, unit, rubric and source as it was to be stored.
std::optional<AchadoSim> recusaTR(const PosicaoTR &posicao, const platform::Query &origem, const ColunasSim &colunas,
                                  const QString &mensagem)
{
    const auto v = [&](const char *coluna) { return TextoColunaSim(colunas, c(coluna)); };
    const bool deducao = posicao.passo == Deducoes;
    const int linha = posicao.linha;
    const QString talao = origem.text(c("REOTALAO"));
    const QString chave = v("TR_CODIGO_ORGAO") + QStringLiteral(" - ") + v("TR_CODIGO_UNIDADE") + QStringLiteral(" - ")
        + v("TR_CODIGO_RUBRICA");
    const RecusaSim recusa = ClassificaRecusaSim(mensagem);
    if (deducao) {
        switch (recusa) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{Erro, QStringLiteral("Talões"), QStringLiteral("Orçamento"), QString(),
                             QStringLiteral("Classificação da Receita não encontrado no Orçamento da Receita"), chave,
                             talao, linha};
        case RecusaSim::ChavePrimaria:
            return AchadoSim{Aviso, QStringLiteral("Talões"), QStringLiteral("Talões"), QString(),
                             QStringLiteral("Registro já Existe no Banco"), chave, talao, linha};
        case RecusaSim::Outra:
            return AchadoSim{Erro, QStringLiteral("Talões"), QStringLiteral("Talões"), QString(), mensagem, chave,
                             talao, linha};
        }
    }
    const QString unidade = v("TR_CODIGO_ORGAO") + QStringLiteral(" -- ") + v("TR_CODIGO_UNIDADE")
        + QStringLiteral(" - ") + v("TR_CODIGO_RUBRICA");
    switch (recusa) {
    case RecusaSim::ChaveEstrangeira:
        return AchadoSim{Erro, QStringLiteral("401-Talões"), QStringLiteral("Orçamento"), QString(),
                         QStringLiteral("Classificação da Receita não encontrado no Orçamento da Receita"),
                         chave + QStringLiteral(" - ") + v("TR_GRUPO_FONTE") + QStringLiteral(" - ")
                             + v("TR_ESPECIFICA_FONTE"),
                         talao, linha};
    case RecusaSim::ChavePrimaria:
        return AchadoSim{Erro, QStringLiteral("401-Talões"), QStringLiteral("Talões"), QString(),
                         QStringLiteral("Talão Duplicado"), unidade, talao, linha};
    case RecusaSim::Outra:
        break;
    }
    return AchadoSim{Erro, QStringLiteral("401-Talões"), QStringLiteral("Talões"), QString(), mensagem, unidade,
                     talao, linha};
}

// The accounting side: the governo's receipts of the month (or of the year up
// to it), less the FUNDEB deductions for the prefeitura's governo.
Currency contabil(ExecucaoRegistroSim &e, const QString &comparacao)
{
    const SimContexto &ctx = e.contexto();
    const platform::Params p{{QStringLiteral("MES"), ctx.mesCompetencia().toInt()},
                             {QStringLiteral("GOV"), ctx.GovernoAtual}};
    const auto soma = [&](const QString &sql, const platform::Params &params) {
        const QVariantList &r = e.procura(sql, params);
        return r.isEmpty() ? Currency() : Currency::fromVariant(r[0]);
    };
    Currency total = soma(QStringLiteral("SELECT SUM(R.REOVALOR) FROM RECEITA_ORC R JOIN UNIDADEORCAMENTARIA U ON "
                                         "U.UNDCODORGAO = R.REOORGAO AND U.UNDCODIGO = R.REOUNIDADE "
                                         "WHERE U.UNDSIMINDIVIDUAL = :GOV AND EXTRACT(MONTH FROM R.REODATARECEITA) ")
                              + comparacao + QStringLiteral(" :MES"),
                          p);
    if (ctx.TipoGovernoSim == 1)
        total -= soma(QStringLiteral("SELECT SUM(MBAVALOR) FROM MOV_BANCO WHERE MBASUBTIPOLANC = 'X' AND "
                                     "MBAVALOR > 0 AND EXTRACT(MONTH FROM MBADATALANCA) ")
                          + comparacao + QStringLiteral(" :MES"),
                      {p[0]});
    return total;
}

ComparacaoSim comparacaoTR(ExecucaoRegistroSim &e)
{
    const SimContexto &ctx = e.contexto();
    // The SIM side of the competence's year up to its month.
    platform::Params p = CompetenciaAteParametrosSim(ctx);
    p.emplace_back(QStringLiteral("GOV"), ctx.GovernoAtual);
    const QVariantList &sim = e.procura(QStringLiteral("SELECT SUM(TR_VALOR) FROM SIM_TR401 WHERE GOVERNO = :GOV AND ")
                                            + CompetenciaAteSim(QStringLiteral("TR_COMPETENCIA")),
                                        p);
    return {contabil(e, QStringLiteral("=")), sim.isEmpty() ? Currency() : Currency::fromVariant(sim[0]),
            contabil(e, QStringLiteral("<="))};
}

DescricaoRegistroSim descricaoTR401()
{
    DescricaoRegistroSim d;
    d.arquivo = {c("401"), c("TR"), c("DCR"), QStringLiteral("Talões de Receita Orçamentária"), c("R"), c("1")};
    d.titulo = QStringLiteral("Talões de Receita Orçamentária Mês atual");
    d.passo = c("15/57");
    d.tabela = c("SIM_TR401");
    d.colunaCompetencia = c("TR_COMPETENCIA");
    d.leituraPorGoverno = true;
    d.contadorLeitura = 100;
    d.destino = DestinoArquivoSim::Saida;
    d.origem = origemTR;
    d.elementos = elemento::cabecalho(c("TR"), c("401"));
    d.elementos.push_back(elemento::gravado(elemento::exercicio(c("TR_EXERCICIO"))));
    for (const char *coluna : {"TR_CODIGO_ORGAO", "TR_CODIGO_UNIDADE", "TR_CODIGO_RUBRICA"})
        d.elementos.push_back(calculado(c(coluna)));
    d.elementos.push_back(elemento::gravado(elemento::texto(c("TR_NUMERO_TALAO"), c("REOTALAO"))));
    d.elementos.push_back(calculado(c("TR_DATA_TALAO")));
    d.elementos.push_back(elemento::gravado(elemento::anoMes(c("TR_DATA_REFERENCIA"))));
    for (const char *coluna : {"TR_VALOR", "TR_HISTORICO", "TR_TIPO_DOC_CREDOR", "TR_DOC_CREDOR", "TR_NOME_CREDOR",
                               "TR_NUM_BANCO", "TR_NUM_AGENCIA", "TR_NUM_CONTA", "TR_NUM_DOC_CREDITO",
                               "TR_DATA_CREDITO", "TR_TIPO_DOC_CREDITO"})
        d.elementos.push_back(calculado(c(coluna)));
    d.elementos.push_back(elemento::competencia(c("TR_COMPETENCIA")));
    d.elementos.push_back(elemento::gravado(elemento::texto(
        c("TPENVIO"), [](ExecucaoRegistroSim &e, const RegistroSim &) { return QVariant(e.contexto().TipoEnvioSim); })));
    for (const char *coluna : {"TR_GRUPO_FONTE", "TR_ESPECIFICA_FONTE", "TR_CD_RUBRICA_COM", "TR_COMP_FONTE"})
        d.elementos.push_back(calculado(c(coluna)));
    d.elementos.push_back(elemento::governo());
    auto posicao = std::make_shared<PosicaoTR>();
    d.aoIniciar = [posicao](ExecucaoRegistroSim &e) {
        *posicao = {};
        if (!camara(e.contexto()))
            apagaFontesZeradas(e);
    };
    d.verifica = [posicao](ExecucaoRegistroSim &e, RegistroSim &r) { return calculaTR(e, r, *posicao); };
    d.recusaDetalhada = [posicao](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &colunas,
                                  const QString &mensagem, int) { return recusaTR(*posicao, origem, colunas, mensagem); };
    d.linha = [](ExecucaoRegistroSim &e, const RegistroSim &r, LinhaRegistroSim &linha) {
        LinhaTaloesReceitaSim(r, LayoutLinhaReceitaSimDe(e.contexto()), linha);
    };
    d.colunasSomatorio = {c("TR_VALOR")};
    d.comparacao = comparacaoTR;
    // A câmara's governo sends nothing: its deduction rows stay in the history.
    d.retemArquivo = [](ExecucaoRegistroSim &e) { return camara(e.contexto()); };
    d.aoFinal = [](ExecucaoRegistroSim &e) {
        if (camara(e.contexto()))
            e.contexto().LinhasArquivoSim.clear();
    };
    return d;
}

// --- the 2009 layout ----------------------------------------------------------

// The credit of a 2009 receipt: by its payment, its payment of remains to pay
// or its own bank movements (the value check and the missing movement
// reported), then reduced to the file's rules.
void credito2009(ExecucaoRegistroSim &e, RegistroSim &r)
{
    const QString talao = r.campo(c("REOTALAO"));
    CreditoReceitaSim credito;
    bool porPagamento = false;
    for (const auto &[campoReceita, campoMovimento] :
         {std::pair{"REOPAGAMENTO", "MBAPAGAMENTO"}, std::pair{"REORPPAGAMENTO", "MBARPPAGAMENTO"}})
        if (r.valorCampo(c(campoReceita)).toLongLong() >= 1) {
            const QVariantList &m = movimento(e, c(campoMovimento), r.valorCampo(c(campoReceita)));
            credito.documento = SoNumeros(texto(m, MbaNumDocumento)) + texto(m, MbaDigito);
            credito.tipo = texto(m, MbaTipDocumento);
            if (m.isEmpty() || !DocumentoCreditoValidoSim(credito.documento)) {
                credito.documento = talao;
                credito.tipo = QStringLiteral("2");
            }
            defineConta(credito, ContaDaReceitaSim(e, m.isEmpty() ? QVariant() : m[MbaContaCredito], false));
            porPagamento = true;
            break;
        }
    if (!porPagamento) {
        const QVariant receita = r.valorCampo(c("REOCOD"));
        const QVariantList &soma = e.procura(QStringLiteral("SELECT SUM(MBAVALOR) FROM MOV_BANCO WHERE "
                                                            "MBACODRECEITAORC = :RECEITA AND MBATIPOMOVIMENTO = 'D'"),
                                             {{c("RECEITA"), receita}});
        const Currency lancado = soma.isEmpty() ? Currency() : Currency::fromVariant(soma[0]);
        const Currency valorTalao = Currency::fromVariant(r.valorCampo(c("REOVALOR")));
        if (valorTalao.formatBr() != lancado.formatBr())
            e.achado({Erro, QStringLiteral("Receita Orçamentária"), QString(), QStringLiteral("Lançamento Financeiro"),
                      QStringLiteral("Valor do Talão (") + valorTalao.formatBr()
                          + QStringLiteral(") difere do lançamento Financeiro"),
                      lancado.formatBr(), talao, std::nullopt});
        const QVariantList &m = movimento(e, c("MBACODRECEITAORC"), receita);
        if (m.isEmpty())
            e.achado({Erro, QStringLiteral("Receita Orçamentária"), QString(), QStringLiteral("Lançamento Financeiro"),
                      QStringLiteral("Talao sem lançamento Financeiro"), QString(), talao, std::nullopt});
        credito.documento = SoNumeros(texto(m, MbaNumDocumento)) + texto(m, MbaDigito);
        credito.tipo = texto(m, MbaTipDocumento);
        const QVariant debito = m.isEmpty() ? QVariant() : m[MbaContaDebito];
        defineConta(credito,
                    ContaDaReceitaSim(e, existeConta(e, debito) ? debito : r.valorCampo(c("REOCODCONTA")), false));
    }
    NormalizaCreditoReceitaSim(credito, talao);
    defineCredito(r, credito);
}

bool calcula2009(ExecucaoRegistroSim &e, RegistroSim &r)
{
    // A receipt number staged in any competence is passed over before any look-up.
    const QString talao = r.campo(c("REOTALAO"));
    mostraDado(e, r.campo(c("REOCLASSIFICACAO")));
    if (e.existe(c("SIM_TR401"), {{c("TR_NUMERO_TALAO"), talao}}))
        return false;
    mostraDado(e, talao);
    // The unit of the first budget line staged for the classification.
    const QVariantList &linha = e.procura(
        QStringLiteral("SELECT FIRST 1 RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE FROM SIM_RE201 WHERE RE_CODIGO_RUBRICA = CAST(:R AS VARCHAR(20)) "
                       "ORDER BY RE_COMPETENCIA, RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE"),
        {{c("R"), r.valorCampo(c("REOCLASSIFICACAO"))}});
    r.define(c("TR_CODIGO_ORGAO"), texto(linha, 0));
    r.define(c("TR_CODIGO_UNIDADE"), texto(linha, 1));
    defineContribuinte(e, r);
    credito2009(e, r);
    return true;
}

std::optional<AchadoSim> recusa2009(const platform::Query &origem, const ColunasSim &colunas, const QString &mensagem)
{
    const QString talao = origem.text(c("REOTALAO"));
    const QString linha = TextoColunaSim(colunas, c("TR_CODIGO_ORGAO")) + QStringLiteral(" - ")
        + TextoColunaSim(colunas, c("TR_CODIGO_UNIDADE")) + QStringLiteral(" - ")
        + TextoColunaSim(colunas, c("TR_CODIGO_RUBRICA"));
    switch (ClassificaRecusaSim(mensagem)) {
    case RecusaSim::ChaveEstrangeira:
        return AchadoSim{Erro, QStringLiteral("Talões"), QStringLiteral("Orçamento"), QString(),
                         QStringLiteral("Classificação da Receita não encontrado no Orçamento da Receita"), linha,
                         talao, std::nullopt};
    case RecusaSim::ChavePrimaria:
        return std::nullopt;
    case RecusaSim::Outra:
        break;
    }
    return AchadoSim{Erro, QStringLiteral("Talões"), QStringLiteral("Talões"), QString(), mensagem, linha, talao,
                     std::nullopt};
}

DescricaoRegistroSim descricaoTR2009()
{
    DescricaoRegistroSim d;
    d.arquivo = {c("401"), c("TR"), c("DCR"), QStringLiteral("Talões de Receita Orçamentária"), c("B"), c("23")};
    d.titulo = QStringLiteral("Talões de Receita Orçamentária");
    d.passo = c("15/57");
    d.tabela = c("SIM_TR401");
    d.colunaCompetencia = c("TR_COMPETENCIA");
    d.contadorLeitura = 100;
    d.destino = DestinoArquivoSim::Saida;
    // The câmara sends no receipts: the step only shows itself.
    d.origem = [](const SimContexto &ctx) {
        return ConsultaSim{QStringLiteral("SELECT R.* FROM RECEITA_ORC R WHERE EXTRACT(MONTH FROM R.REODATARECEITA) = "
                                          ":MES AND :CAMARA = 0 ORDER BY R.REOCOD"),
                           {{c("MES"), ctx.mesCompetencia().toInt()}, {c("CAMARA"), camara(ctx) ? 1 : 0}}};
    };
    d.elementos = elemento::cabecalho(c("TR"), c("401"));
    for (ElementoSim e :
         {elemento::exercicio(c("TR_EXERCICIO")), calculado(c("TR_CODIGO_ORGAO")), calculado(c("TR_CODIGO_UNIDADE")),
          elemento::texto(c("TR_CODIGO_RUBRICA"), c("REOCLASSIFICACAO")),
          elemento::texto(c("TR_NUMERO_TALAO"), c("REOTALAO")), elemento::data(c("TR_DATA_TALAO"), c("REODATARECEITA")),
          elemento::anoMes(c("TR_DATA_REFERENCIA")), elemento::valor(c("TR_VALOR"), c("REOVALOR")),
          elemento::texto(c("TR_HISTORICO"),
                          [](ExecucaoRegistroSim &, const RegistroSim &r) {
                              return QVariant(HistoricoReceitaSim(r.campo(c("REOHISTORICO"))));
                          }),
          calculado(c("TR_TIPO_DOC_CREDOR")), calculado(c("TR_DOC_CREDOR")), calculado(c("TR_NOME_CREDOR")),
          calculado(c("TR_NUM_BANCO")), calculado(c("TR_NUM_AGENCIA")), calculado(c("TR_NUM_CONTA")),
          calculado(c("TR_NUM_DOC_CREDITO")), elemento::data(c("TR_DATA_CREDITO"), c("REODATARECEITA")),
          calculado(c("TR_TIPO_DOC_CREDITO")), elemento::competencia(c("TR_COMPETENCIA"))})
        d.elementos.push_back(elemento::gravado(std::move(e)));
    d.verifica = calcula2009;
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &origem, const ColunasSim &colunas,
                           const QString &mensagem, int) { return recusa2009(origem, colunas, mensagem); };
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &linha) {
        LinhaTaloesReceitaSim(r, LayoutLinhaReceitaAnterior2015(), linha);
    };
    d.colunasSomatorio = {c("TR_VALOR")};
    return d;
}

} // namespace

void LinhaTaloesReceitaSim(const RegistroSim &r, const LayoutLinhaReceitaSim &layout, LinhaRegistroSim &linha)
{
    const auto t = [&](const char *coluna) { return r.text(c(coluna)); };
    linha.bruto(t("TR_EXERCICIO")).texto(t("TR_CODIGO_ORGAO")).texto(t("TR_CODIGO_UNIDADE"));
    linha.texto(t("TR_CODIGO_RUBRICA") + (layout.complementoRubrica ? t("TR_CD_RUBRICA_COM") : QString()));
    if (layout.fontes)
        linha.texto(t("TR_GRUPO_FONTE")).texto(t("TR_ESPECIFICA_FONTE"));
    linha.texto(t("TR_NUMERO_TALAO")).bruto(t("TR_DATA_TALAO")).bruto(t("TR_DATA_REFERENCIA"));
    linha.valor(r.money(c("TR_VALOR"))).texto(t("TR_HISTORICO"));
    linha.texto(t("TR_TIPO_DOC_CREDOR")).texto(t("TR_DOC_CREDOR")).texto(t("TR_NOME_CREDOR"));
    linha.texto(t("TR_NUM_BANCO")).texto(t("TR_NUM_AGENCIA")).texto(t("TR_NUM_CONTA"));
    linha.texto(t("TR_NUM_DOC_CREDITO").trimmed()).bruto(t("TR_DATA_CREDITO")).bruto(t("TR_TIPO_DOC_CREDITO"));
    if (layout.complementoFonte)
        linha.texto(t("TR_COMP_FONTE"));
}


namespace {
// The revenue code of the receipts' and annulments' lines: from the 2015
// layout on, followed by "000" from the competence year 2016.
FormaLinhaSim formaRubricaHistorico(int exercicio, const QString &anoCompetencia)
{
    return exercicio >= 2015 && anoCompetencia >= QLatin1String("2016") ? FormaLinhaSim::TextoComplemento
                                                                        : FormaLinhaSim::Texto;
}
} // namespace

DescricaoRegistroSim HistoricoTaloesReceitaTR401(int exercicio, const QString &anoCompetencia)
{
    using F = FormaLinhaSim;
    std::vector<ElementoSim> layout = elemento::lidos({{"TR_EXERCICIO", F::Bruto},
                                                       {"TR_CODIGO_ORGAO", F::Texto},
                                                       {"TR_CODIGO_UNIDADE", F::Texto}});
    layout.push_back(elemento::lido(c("TR_CODIGO_RUBRICA"), formaRubricaHistorico(exercicio, anoCompetencia)));
    if (exercicio >= 2015)
        elemento::acrescenta(layout, elemento::lidos({{"TR_GRUPO_FONTE", F::Texto}, {"TR_ESPECIFICA_FONTE", F::Texto}}));
    elemento::acrescenta(layout, elemento::lidos({{"TR_NUMERO_TALAO", F::Texto},
                                                  {"TR_DATA_TALAO", F::Bruto},
                                                  {"TR_DATA_REFERENCIA", F::Bruto},
                                                  {"TR_VALOR", F::Valor},
                                                  {"TR_HISTORICO", F::Texto},
                                                  {"TR_TIPO_DOC_CREDOR", F::Texto},
                                                  {"TR_DOC_CREDOR", F::Texto},
                                                  {"TR_NOME_CREDOR", F::Texto},
                                                  {"TR_NUM_BANCO", F::Texto},
                                                  {"TR_NUM_AGENCIA", F::Texto},
                                                  {"TR_NUM_CONTA", F::Texto},
                                                  {"TR_NUM_DOC_CREDITO", F::TextoAparado},
                                                  {"TR_DATA_CREDITO", F::Bruto},
                                                  {"TR_TIPO_DOC_CREDITO", F::Bruto}}));
    return ReescritaSim(RegistroTaloesReceitaTR401(), InicioLinhaSim::Municipio, std::move(layout));
}

DescricaoRegistroSim DescricaoTaloesReceita2009TR401() { return descricaoTR2009(); }

const DescricaoRegistroSim &RegistroTaloesReceitaTR401()
{
    static const DescricaoRegistroSim d = descricaoTR401();
    return d;
}

void tr2018Click(SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(RegistroTaloesReceitaTR401(), ctx, db); }

void RegistraEscritoresReceita(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("tr2018"), tr2018Click);
    registro.registra(QStringLiteral("at2018"), at2018Click);
    registro.registra(QStringLiteral("AT402"), AT402Click);
    RegistraEscritoresReceitaExtra(registro);
    RegistraEscritoresTransferencias(registro);
    RegistraEscritoresDiarias(registro);
}
