#include "NotasPagamentoSim.h"

#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "sim/blocks/despesa/AnulacoesEstornosSim.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "sim/core/OrdemEscritoresSim.h"

#include <QDate>

#include <memory>
#include <optional>
#include <tuple>

namespace {

// The two passes of the source: payments of the exercise's commitments, then
// payments of remains to pay.
enum Passo { Orcamento = 1, Restos = 2 };

const QString Tabela604 = QStringLiteral("604-Notas de Pagamento");
const QString Tabela604Diarias = QStringLiteral("604-Notas de Pagamentos");
const QString Tabela604Restos = QStringLiteral("604-Pag Restos a Pagar");
const QString NotasPagamento = QStringLiteral("Notas de Pagamento");

int passo(const platform::Query &o)
{
    return int(o.integer(QStringLiteral("PASSO")));
}

int passo(const RegistroSim &r)
{
    return passo(*r.origem());
}

// The payment's place in its pass (1, 2, ...), counted as the source rows
// come (budget pass first, each pass in key order): every source row takes a
// place, also one the older window does not stage.
class PosicaoPagamentos {
public:
    void limpa() { m_inicioRestos = 0; }
    int ordem(int passoDaLinha, int sequencia)
    {
        if (passoDaLinha != Restos)
            return sequencia;
        if (m_inicioRestos == 0)
            m_inicioRestos = sequencia;
        return sequencia - m_inicioRestos + 1;
    }

private:
    int m_inicioRestos = 0;   // the sequence of the first remains-to-pay row
};

// The rows of each pass; per governo each keeps the governo's units (remains
// to pay by their current unit). juncoes: further joins of the budget pass.
QString linhasOrcamento(const PerfilSim &perfil, const QString &juncoes = {})
{
    return QStringLiteral("FROM PAGAMENTO P JOIN EMPENHO E ON P.PAGEMPENHO = E.EMPCOD") + JuncaoGovernoEmpenhoSim(perfil)
        + juncoes + QStringLiteral(" WHERE EXTRACT(MONTH FROM P.PAGDATA) = :MES");
}

QString linhasRestos(const PerfilSim &perfil)
{
    return QStringLiteral("FROM RPPAGAMENTO R JOIN RPEMPENHO E ON R.RPGRPEMPENHO = E.RPECOD "
                          "JOIN NATUREZADESPESA N ON N.NATCOD = E.RPENATUREZA "
                          "WHERE EXTRACT(MONTH FROM R.RPGDATA) = :MESRESTOS")
        + (perfil.porGoverno ? QStringLiteral(" AND ") + RestosDoGovernoSim(QStringLiteral("E")) : QString());
}

// Both passes under one set of names, the budget pass first, each in key
// order. The budget pass brings the sums of its checks: the bank movements of
// the payment, what was retained at payment and at liquidation, and the
// commitment's balance up to the month. The commitment's payments, in all and
// up to the month, are summed in one look-up by the commitment.
QString fontePagamentos(const PerfilSim &perfil)
{
    return QStringLiteral(
               "SELECT 1 AS PASSO, P.PAGCOD AS CHAVE, "
               "E.EMPORGAO AS ORGAO, E.EMPUNIDADE AS UNIDADE, E.EMPORGAO AS ORGAOATUAL, "
               "E.EMPUNIDADE AS UNIDADEATUAL, E.EMPDATA AS DATAEMPENHO, E.EMPNUMERO AS EMPNUMERO, "
               "P.PAGSUBEMPENHO AS SUBEMPENHO, P.PAGDOC AS DOCUMENTO, P.PAGDATA AS DATAPAGAMENTO, "
               "P.PAGVALOR AS VALOR, "
               "E.EMPVALOR - COALESCE(PX.TOTAL, 0) AS APAGAR, "
               "COALESCE((SELECT SUM(B.MBAVALOR) FROM MOV_BANCO B WHERE B.MBAPAGAMENTO = P.PAGCOD), 0) AS BANCO, "
               "COALESCE((SELECT SUM(R.REOVALOR) FROM RECEITA_ORC R WHERE R.REOPAGAMENTO = P.PAGCOD), 0) "
               "+ COALESCE((SELECT SUM(M.MOEVALOR) FROM MOVIMENTO_EXTRA M WHERE M.MOEPAGAMENTO = P.PAGCOD), 0) "
               "AS RETIDO, "
               "COALESCE((SELECT SUM(M.MOEVALOR) FROM MOVIMENTO_EXTRA M WHERE M.MOELIQUIDACAO = P.PAGLIQUIDACAO), 0) "
               "AS RETIDOLIQUIDACAO, "
               "E.EMPVALOR - COALESCE((SELECT SUM(A.EMAVALOR) FROM EMPENHOANULACAO A WHERE A.EMAEMPENHO = E.EMPCOD "
               "AND EXTRACT(MONTH FROM A.EMADATA) <= :MESANULACAO), 0) "
               "- COALESCE(PX.ATE, 0) "
               "+ COALESCE((SELECT SUM(S.PAEVALOR) FROM PAGAMENTOESTORNO S JOIN PAGAMENTO X ON S.PAEPAGAMENTO = "
               "X.PAGCOD WHERE X.PAGEMPENHO = E.EMPCOD AND EXTRACT(MONTH FROM S.PAEDATA) <= :MESESTORNO), 0) "
               "AS SALDO, "
               "CAST(NULL AS VARCHAR(10)) AS NATUREZA, CAST(NULL AS VARCHAR(20)) AS EVENTOPCASP, "
               "CAST(NULL AS VARCHAR(20)) AS PCASP, CAST(NULL AS INTEGER) AS DIARIA ")
        + linhasOrcamento(perfil,
                          QStringLiteral(" LEFT JOIN (SELECT X.PAGEMPENHO, SUM(X.PAGVALOR) AS TOTAL, SUM(CASE WHEN "
                                         "EXTRACT(MONTH FROM X.PAGDATA) <= :MESPAGO THEN X.PAGVALOR END) AS ATE "
                                         "FROM PAGAMENTO X GROUP BY X.PAGEMPENHO) PX ON PX.PAGEMPENHO = E.EMPCOD"))
        + QStringLiteral(" UNION ALL "
                         "SELECT 2, R.RPGCOD, E.RPEORGAO, E.RPEUNIDADE, "
                         "E.RPEORGAOATUAL, E.RPEUNIDADEATUAL, E.RPEDATA, E.RPENUMERO, R.RPGSUBEMPENHO, R.RPGDOC, "
                         "R.RPGDATA, R.RPGVALOR, "
                         "E.RPEVALOR - COALESCE((SELECT SUM(X.RPGVALOR) FROM RPPAGAMENTO X "
                         "WHERE X.RPGRPEMPENHO = E.RPECOD), 0), "
                         "CAST(NULL AS NUMERIC(18,4)), CAST(NULL AS NUMERIC(18,4)), CAST(NULL AS NUMERIC(18,4)), "
                         "CAST(NULL AS NUMERIC(18,4)), E.RPENATUREZA, N.NATEVENTOPCASP, E.RPEPCASP, R.RPGDIARIA ")
        + linhasRestos(perfil) + QStringLiteral(" ORDER BY 1, 2");
}

// The same rows counted, without the sums and the order.
QString contagemPagamentos(const PerfilSim &perfil)
{
    return QStringLiteral("SELECT P.PAGCOD ") + linhasOrcamento(perfil) + QStringLiteral(" UNION ALL SELECT R.RPGCOD ")
        + linhasRestos(perfil);
}

// The treasurers found, by the look-up's form, unit and date.
using TesoureirosSim = PorChaveSim<std::tuple<int, std::pair<bool, QString>, qint64>, QVariantList>;

// The first treasurer (signatory of type 2, first by key) of a managing unit
// linked to a budget unit. The older window takes one in office at the payment
// date of any such unit for a budget payment, and one of any term for a
// remains-to-pay payment; per governo one in office at the date of a managing
// unit of the payment's (current) unit in the governo.
QVariantList tesoureiro(ExecucaoRegistroSim &e, const PerfilSim &perfil, const RegistroSim &r, TesoureirosSim &achados)
{
    // The statements are built once: the look-up runs on every row and finds
    // its cached rows by the statement's storage.
    static const QString base = QStringLiteral(
        "SELECT FIRST 1 P.PESCPF, P.PESNOME FROM UNIDADEGESTORAASSINATURA A "
        "JOIN UND_ORC_UND_GES G ON A.UGAUNIDADEGESTORA = G.UOGUNIDADEGESTORA "
        "JOIN PESSOA P ON A.UGAPESSOA = P.PESCOD");
    static const QString emExercicio = QStringLiteral(
        " AND ((CAST(:DATA AS DATE) BETWEEN A.UGAINICIO AND A.UGAFINAL) "
        "OR (CAST(:DATAINICIO AS DATE) >= A.UGAINICIO AND A.UGAFINAL IS NULL))");
    static const QString ordem = QStringLiteral(" ORDER BY A.UGACOD");
    static const QString porGoverno = base
        + QStringLiteral(" JOIN UNIDADEORCAMENTARIA U ON G.UOGORGAO || G.UOGUNIDADE = "
                         "U.UNDCODORGAO || U.UNDCODIGO AND U.UNDSIMINDIVIDUAL = :GOVERNO "
                         "WHERE A.UGATIPO = 2 AND G.UOGORGAO || G.UOGUNIDADE = :UNIDADE")
        + emExercicio + ordem;
    static const QString deRestos = base + QStringLiteral(" WHERE A.UGATIPO = 2") + ordem;
    static const QString doOrcamento = base + QStringLiteral(" WHERE A.UGATIPO = 2") + emExercicio + ordem;
    if (!perfil.porGoverno && passo(r) == Restos)
        return achados.de({0, {}, 0}, [&] { return e.procura(deRestos, {}); });
    const QVariant data = r.valorCampo(QStringLiteral("DATAPAGAMENTO"));
    const QString unidade =
        perfil.porGoverno ? r.campo(QStringLiteral("ORGAOATUAL")) + r.campo(QStringLiteral("UNIDADEATUAL")) : QString();
    const auto procura = [&] {
        if (perfil.porGoverno)
            return e.procura(porGoverno, {{QStringLiteral("GOVERNO"), e.contexto().GovernoAtual},
                                          {QStringLiteral("UNIDADE"), unidade},
                                          {QStringLiteral("DATA"), data},
                                          {QStringLiteral("DATAINICIO"), data}});
        return e.procura(doOrcamento, {{QStringLiteral("DATA"), data}, {QStringLiteral("DATAINICIO"), data}});
    };
    const std::optional<qint64> dia = DiaChaveSim(data);
    if (!dia)
        return procura();
    return achados.de({perfil.porGoverno ? 1 : 2, TextoChaveSim(unidade), *dia}, procura);
}

bool vazio(const QString &texto)
{
    return texto.trimmed().isEmpty();
}

// The budget payment's checks: its bank movements against the payment net of
// what was retained at payment (only when nothing was retained at
// liquidation), and its commitment's balance; LINHA is the payments handled
// before it.
void verificaOrcamento(ExecucaoRegistroSim &e, const RegistroSim &r, int lugar)
{
    const platform::Query &o = *r.origem();
    const int linha = lugar - 1;
    const QString documento = r.campo(QStringLiteral("DOCUMENTO"));
    if (o.money(QStringLiteral("RETIDOLIQUIDACAO")).formatBr() == QLatin1String("0,00")) {
        const Currency liquido = o.money(QStringLiteral("VALOR")) - o.money(QStringLiteral("RETIDO"));
        const Currency banco = o.money(QStringLiteral("BANCO"));
        if (liquido.formatBr() != banco.formatBr())
            e.achado({OcorrenciaErro, Tabela604, QStringLiteral("lançamento finaceiro"), QString(),
                      QStringLiteral("Valor do lançamento finaceiro (") + banco.formatBr()
                          + QStringLiteral(" )difere do valor do Pagamento menos retenções"),
                      liquido.formatBr(), documento, linha});
    }
    if (o.money(QStringLiteral("SALDO")) < Currency())
        e.achado({OcorrenciaErro, QStringLiteral("604-Pagamento"), QStringLiteral("Saldo"), QStringLiteral("Saldo"),
                  QStringLiteral("Valor pago maior do que valor empenhado"), documento, r.campo(QStringLiteral("EMPNUMERO")),
                  linha});
}

// The remains-to-pay payment's checks: the accounting-plan account (from
// 2019) and, for the per-diem element 14, the per diem paid and its record.
void verificaRestos(ExecucaoRegistroSim &e, const PerfilSim &perfil, const RegistroSim &r, int lugar)
{
    const int linha = lugar;
    const QString natureza = r.campo(QStringLiteral("NATUREZA"));
    const QString evento = r.campo(QStringLiteral("EVENTOPCASP"));
    const QString numero = r.campo(QStringLiteral("EMPNUMERO"));
    if (perfil.exercicio >= 2019 && ExigeContaPcaspSim(natureza, vazio(evento) ? QVariant() : QVariant(evento))
        && vazio(r.campo(QStringLiteral("PCASP"))))
        e.achado({OcorrenciaErro, QStringLiteral("Restos a Pagar"), QStringLiteral("PCASP"),
                  QStringLiteral("Conta PCASP"), MensagemFaltaPcaspSim, numero, numero, linha});
    if (natureza.mid(4, 2) != QLatin1String("14"))
        return;
    const QString nota = r.text(QStringLiteral("NP_NOTA"));
    const QString empenho = QStringLiteral("Empenho: ") + r.text(QStringLiteral("NP_EMPENHO"));
    if (r.valorCampo(QStringLiteral("DIARIA")).isNull()) {
        e.achado({OcorrenciaErro, Tabela604Diarias, QStringLiteral("Diárias"), QString(),
                  QStringLiteral("Pagamento de Restos a Pagar Sem Diária Vinculada"), nota, empenho, linha});
    } else if (!e.existe(QStringLiteral("SIM_DA805"),
                         {{QStringLiteral("DA_DATA_EMPENHO"), r.integer(QStringLiteral("NP_DATA_EMPENHO"))},
                          {QStringLiteral("DA_EMPENHO"), r.text(QStringLiteral("NP_EMPENHO"))},
                          {QStringLiteral("DA_SUBEMPENHO"), r.text(QStringLiteral("NP_SUBEMPENHO"))},
                          {QStringLiteral("DA_NOTA_PAGAMENTO"), nota}})) {
        e.achado({OcorrenciaErro, Tabela604Diarias, QStringLiteral("Diárias"), QString(),
                  QStringLiteral("Pagamento de Restos a Pagar Sem Dados Referente à Diária"), nota, empenho, linha});
    }
}

// The checks of the payment's pass, the treasurer, then (older window) the
// unit test: every check runs also for a payment whose row is not staged.
bool verificaPagamento(const PerfilSim &perfil, ExecucaoRegistroSim &e, RegistroSim &r, PosicaoPagamentos &posicao,
                       TesoureirosSim &tesoureiros)
{
    const int lugar = posicao.ordem(passo(r), r.sequencia());
    if (passo(r) == Orcamento) {
        verificaOrcamento(e, r, lugar);
    } else {
        if (lugar == 1)
            e.contexto().status(QStringLiteral("Pagamento de Restos a Pagar"));
        verificaRestos(e, perfil, r, lugar);
    }

    const QVariantList t = tesoureiro(e, perfil, r, tesoureiros);
    if (t.isEmpty()) {
        const bool atual = perfil.porGoverno && passo(r) == Restos;
        const QString mensagem = QStringLiteral("Não encontrado TESOUREIRO para Unidade Oçamentária ")
            + r.campo(atual ? QStringLiteral("ORGAOATUAL") : QStringLiteral("ORGAO"))
            + r.campo(atual ? QStringLiteral("UNIDADEATUAL") : QStringLiteral("UNIDADE"));
        if (!perfil.porGoverno)
            e.para(mensagem);
        MostraAviso(mensagem);
    } else {
        r.define(QStringLiteral("NP_CPF_RESPON_PAGAMENTO"), t[0].isNull() ? QString() : t[0].toString());
        r.define(QStringLiteral("NP_RESPON_PAGAMENTO"), t[1].isNull() ? QString() : t[1].toString().left(40));
    }

    if (perfil.porGoverno || !DespesaSemUnidadesSimIndividualSim(e.contexto()))
        return true;
    const QVariantList &u = e.procura(
        QStringLiteral("SELECT UNDSIMINDIVIDUAL FROM UNIDADEORCAMENTARIA WHERE UNDCODORGAO || UNDCODIGO = :U"),
        {{QStringLiteral("U"), r.campo(QStringLiteral("ORGAO")) + r.campo(QStringLiteral("UNIDADE"))}});
    return u.isEmpty() || u[0].isNull() || u[0].toInt() != 2;
}

std::optional<AchadoSim> recusaPagamento(const platform::Query &o, const ColunasSim &c, const QString &textoBanco,
                                         int n)
{
    const auto col = [&](const char *nome) { return TextoColunaSim(c, QString::fromLatin1(nome)); };
    const QString nota = col("NP_NOTA");
    if (passo(o) == Restos) {
        const QString documento = o.text(QStringLiteral("DOCUMENTO"));
        const QString relacao = QStringLiteral("RP-Enpenho");
        if (textoBanco.contains(QStringLiteral("PRIMARY or UNIQUE KEY")))
            return AchadoSim{OcorrenciaErro, Tabela604Restos, relacao, QString(),
                             QStringLiteral("Registro já existe no banco"), documento, documento, n};
        if (textoBanco.contains(QStringLiteral("FOREIGN KEY")))
            return AchadoSim{OcorrenciaErro, Tabela604Restos, relacao, QString(),
                             QStringLiteral("Registro não localizado na Tabela Empenhado a Pagar"),
                             col("NP_DATA_EMPENHO"), col("NP_DATA_EMPENHO"), n};
        return AchadoSim{OcorrenciaErro, Tabela604Restos, QStringLiteral("Pag Restos a Pagar"), QString(), textoBanco,
                         QString(), documento, n};
    }
    switch (ClassificaRecusaSim(textoBanco)) {
    case RecusaSim::ChaveEstrangeira:
        return AchadoSim{OcorrenciaErro, Tabela604, QStringLiteral("Empenhos"), QString(),
                         QStringLiteral("Registro não localizado na Tabela de Empenhos"), nota, col("NP_EMPENHO"), n};
    case RecusaSim::ChavePrimaria:
        return AchadoSim{OcorrenciaErro, Tabela604, NotasPagamento, QString(),
                         QStringLiteral("Registro já Existe no Banco"), nota, nota, n};
    case RecusaSim::Outra:
        break;
    }
    return AchadoSim{OcorrenciaErro, Tabela604, NotasPagamento, QString(), textoBanco, nota, nota, n};
}

} // namespace

DescricaoRegistroSim DescricaoNotasPagamentoNP604(const PerfilSim &perfil)
{
    using namespace elemento;
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("604"), perfil);
    const QString fonte = fontePagamentos(perfil);
    d.origem = [fonte](const SimContexto &ctx) -> ConsultaSim {
        const int mes = ctx.mesCompetencia().toInt();
        return {fonte,
                {{QStringLiteral("MES"), mes},
                 {QStringLiteral("MESANULACAO"), mes},
                 {QStringLiteral("MESPAGO"), mes},
                 {QStringLiteral("MESESTORNO"), mes},
                 {QStringLiteral("MESRESTOS"), mes}}};
    };
    const QString contados = contagemPagamentos(perfil);
    d.contagem = [contados](const SimContexto &ctx) -> ConsultaSim {
        const int mes = ctx.mesCompetencia().toInt();
        platform::Params p{{QStringLiteral("MES"), mes}, {QStringLiteral("MESRESTOS"), mes}};
        if (ctx.PorGoverno)
            p.emplace_back(QStringLiteral("PGOVUFS"), ctx.GovernoAtual);
        return {contados, p};
    };
    const bool porGoverno = perfil.porGoverno;
    // The month's payments' staged commitment dates, read once.
    auto datas = std::make_shared<DatasEmpenhoStagedSim>(EmpenhosLiquidadosOuPagosNoMesSim);
    std::vector<ElementoSim> e = cabecalho(QStringLiteral("NP"), QStringLiteral("604"));
    acrescenta(
        e,
        {// A remains-to-pay payment carries the exercise of its commitment.
         bruto(QStringLiteral("NP_EXERCICIO"), regra([](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                   if (passo(r) == Orcamento)
                       return x.contexto().anoCompetencia() + QStringLiteral("00");
                   return r.valorCampo(QStringLiteral("DATAEMPENHO")).toDate().toString(QStringLiteral("yyyy"))
                       + QStringLiteral("00");
               })),
         texto(QStringLiteral("NP_CODIGO_ORGAO"), QStringLiteral("ORGAO")),
         texto(QStringLiteral("NP_CODIGO_UNIDADE"), QStringLiteral("UNIDADE")),
         numero(QStringLiteral("NP_DATA_EMPENHO"), regra([datas](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                    if (passo(r) == Orcamento)
                        if (const auto staged = datas->data(x, r.campo(QStringLiteral("EMPNUMERO"))))
                            return *staged;
                    return DataInteiraSim(r.valorCampo(QStringLiteral("DATAEMPENHO")));
                })),
         texto(QStringLiteral("NP_EMPENHO"), QStringLiteral("EMPNUMERO")),
         // The older window sends every remains-to-pay payment as sub-commitment 001.
         texto(QStringLiteral("NP_SUBEMPENHO"),
               regra([porGoverno](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   if (passo(r) == Restos && !porGoverno)
                       return QStringLiteral("001");
                   return r.campo(QStringLiteral("SUBEMPENHO"));
               })),
         texto(QStringLiteral("NP_NOTA"), QStringLiteral("DOCUMENTO")),
         anoMes(QStringLiteral("NP_DATA_REFERENCIA")),
         texto(QStringLiteral("NP_NUM_DOC_CAIXA"), QStringLiteral("DOCUMENTO")),
         data(QStringLiteral("NP_DATA_NOTA"), QStringLiteral("DATAPAGAMENTO")),
         valor(QStringLiteral("NP_VALOR_NOTA"), QStringLiteral("VALOR")),
         valor(QStringLiteral("NP_EMENHADO_APAGAR"), QStringLiteral("APAGAR")),
         // The treasurer's, filled by the row's checks.
         fixo(QStringLiteral("NP_CPF_RESPON_PAGAMENTO"), QString()),
         fixo(QStringLiteral("NP_RESPON_PAGAMENTO"), QString()),
         competencia(QStringLiteral("NP_COMPETENCIA")),
         gravado(texto(QStringLiteral("TPENVIO"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                     return passo(r) == Restos ? QVariant(QStringLiteral("M")) : QVariant();
                 }))),
         gravado(texto(QStringLiteral("NP_ORIGEM"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                     return passo(r) == Restos ? QStringLiteral("R") : QStringLiteral("O");
                 }))),
         gravado(numero(QStringLiteral("NP_CODIGO_PAGAMENTO"), QStringLiteral("CHAVE")))});
    if (porGoverno)
        e.push_back(governo());
    // TPENVIO stays null for a budget payment.
    for (ElementoSim &x : e)
        if (x.coluna == QLatin1String("TPENVIO"))
            x.tipo = TipoElementoSim::Original;
    d.elementos = std::move(e);
    auto posicao = std::make_shared<PosicaoPagamentos>();
    auto tesoureiros = std::make_shared<TesoureirosSim>();
    d.aoIniciar = [posicao, tesoureiros](ExecucaoRegistroSim &) {
        posicao->limpa();
        tesoureiros->limpa();
    };
    d.verifica = [perfil, posicao, tesoureiros](ExecucaoRegistroSim &x, RegistroSim &r) {
        return verificaPagamento(perfil, x, r, *posicao, *tesoureiros);
    };
    d.recusaDetalhada = [posicao](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &c,
                                  const QString &textoBanco, int sequencia) {
        return recusaPagamento(o, c, textoBanco, posicao->ordem(passo(o), sequencia));
    };
    // SOMATORIO: the exercise's own payments; the remains to pay (rows of an
    // earlier exercise) go to a totals row of their own.
    const QString exercicio = QString::number(perfil.exercicio) + QStringLiteral("00");
    d.valor = [exercicio](const RegistroSim &r) {
        return r.text(QStringLiteral("NP_EXERCICIO")) == exercicio ? r.money(QStringLiteral("NP_VALOR_NOTA"))
                                                                    : Currency();
    };
    d.totais.push_back({QStringLiteral("D"), QStringLiteral("121R.P."), [exercicio](const RegistroSim &r) {
                            return r.text(QStringLiteral("NP_EXERCICIO")) < exercicio
                                ? r.money(QStringLiteral("NP_VALOR_NOTA"))
                                : Currency();
                        },
                        false});
    ComparaDocumentoSim(d,
                        {QStringLiteral("SUM(PAGVALOR)"), QStringLiteral("FROM PAGAMENTO JOIN EMPENHO ON PAGEMPENHO = EMPCOD"),
                         QStringLiteral("PAGDATA"), QStringLiteral("SIM_NP604"), QStringLiteral("NP_VALOR_NOTA"),
                         QStringLiteral("NP_COMPETENCIA")},
                        QStringLiteral("NP_EXERCICIO"));
    return d;
}

namespace {

// The audit's reconciliation of a payment with what other sends staged of it.
struct ReconciliacaoPagamentoSim {
    bool rearranjado = false;                // the note goes under the rearranged number
    std::optional<ColunasSim> estorno;       // the reversal of the note sent before
};

// The staged notes of the payment's commitment, sub-commitment and number
// (any competence and send; not cached, the audit's own rows count): none, the
// row as prepared; a smaller staged value, the increase under the rearranged
// number; a greater one, the new value under the rearranged number and the
// staged note reversed; an equal one, nothing.
bool reconciliaPagamento2009(ExecucaoRegistroSim &x, RegistroSim &r, ReconciliacaoPagamentoSim &estado)
{
    platform::Query &q = x.preparada(QStringLiteral(
        "SELECT FIRST 1 NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, NP_DATA_EMPENHO, NP_EMPENHO, NP_SUBEMPENHO, NP_NOTA, "
        "NP_VALOR_NOTA FROM SIM_NP604 WHERE NP_CODIGO_ORGAO = :O AND NP_CODIGO_UNIDADE = :U AND NP_DATA_EMPENHO = :D "
        "AND NP_EMPENHO = :N AND NP_SUBEMPENHO = :S AND NP_NOTA = :NOTA"));
    q.bind({{QStringLiteral("O"), r.text(QStringLiteral("NP_CODIGO_ORGAO"))},
            {QStringLiteral("U"), r.text(QStringLiteral("NP_CODIGO_UNIDADE"))},
            {QStringLiteral("D"), r.integer(QStringLiteral("NP_DATA_EMPENHO"))},
            {QStringLiteral("N"), r.text(QStringLiteral("NP_EMPENHO"))},
            {QStringLiteral("S"), r.text(QStringLiteral("NP_SUBEMPENHO"))},
            {QStringLiteral("NOTA"), r.text(QStringLiteral("NP_NOTA"))}})
        .exec();
    if (!q.next())
        return true;
    const Currency preparado = r.money(QStringLiteral("NP_VALOR_NOTA"));
    const Currency enviado = Currency::fromVariant(q.value(6));
    if (preparado == enviado)
        return false;
    estado.rearranjado = true;
    r.define(QStringLiteral("NP_NOTA"), NumeroRearranjadoSim(r.campo(QStringLiteral("PAGDOC"))));
    if (enviado < preparado) {
        r.define(QStringLiteral("NP_VALOR_NOTA"), QVariant::fromValue(preparado - enviado));
        return true;
    }
    const auto texto = [&q](int i) { return q.isNull(i) ? QString() : q.value(i).toString(); };
    const NotaStagedSim nota{texto(0), texto(1), q.value(2).toInt(), texto(3), texto(4), texto(5), 0};
    estado.estorno = EstornoNotaAuditoriaSim(x.contexto(), nota, int(r.integer(QStringLiteral("NP_DATA_NOTA"))),
                                             QStringLiteral("Regularização do Pagamneto"));
    return true;
}

// What the 2009 layout's payment notes differ in by send.
struct FormaNotasPagamento2009 {
    EnvioPerfilSim envio;
    bool confereMovimento;   // the bank movements against the payment (a warning)
    bool reconcilia;         // each payment reconciled with the notes other sends staged
    const char *tabela;      // the findings' table label
};

const FormaNotasPagamento2009 formasNotasPagamento2009[] = {
    {EnvioPerfilSim::Mensal, true, false, "Notas de Pagamento"},
    {EnvioPerfilSim::Auditoria2009, false, true, "604-Notas de Pagamento"},
    {EnvioPerfilSim::Auditoria2010, true, false, "604-Notas de Pagamento"},
};

} // namespace

DescricaoRegistroSim DescricaoNotasPagamento2009NP604(const PerfilSim &perfil, const QString &filtro)
{
    using namespace elemento;
    const FormaNotasPagamento2009 &forma = FormaDoEnvioSim(formasNotasPagamento2009, perfil);
    const bool auditoria = perfil.auditoria();
    const bool reconcilia = forma.reconcilia;
    const bool confereMovimento = forma.confereMovimento;
    const QString tabela = QString::fromUtf8(forma.tabela);
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(QStringLiteral("604"), PerfilSim{2009, false});
    // The audit's unit filter on the source and its count.
    const FiltroOrigemAuditoriaSim unidade =
        FiltraOrigemAuditoriaSim(perfil, filtro, QStringLiteral("E.EMPORGAO"), QStringLiteral("E.EMPUNIDADE"));
    const bool filtrado = unidade.ativo();
    const QString condicaoUnidade = unidade.condicao;
    const auto parametros = [unidade](const SimContexto &ctx) {
        platform::Params p{{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}};
        p.insert(p.end(), unidade.parametros.begin(), unidade.parametros.end());
        return p;
    };
    d.origem = [condicaoUnidade, parametros](const SimContexto &ctx) -> ConsultaSim {
        return {QStringLiteral(
                    "SELECT P.PAGCOD, P.PAGDOC, P.PAGDATA, P.PAGVALOR, P.PAGSUBEMPENHO, E.EMPORGAO, E.EMPUNIDADE, "
                    "E.EMPDATA, E.EMPNUMERO, "
                    "E.EMPVALOR - COALESCE((SELECT SUM(X.PAGVALOR) FROM PAGAMENTO X WHERE X.PAGEMPENHO = E.EMPCOD), 0) "
                    "AS APAGAR, "
                    "COALESCE((SELECT SUM(B.MBAVALOR) FROM MOV_BANCO B WHERE B.MBAPAGAMENTO = P.PAGCOD), 0) AS BANCO, "
                    "COALESCE((SELECT SUM(R.REOVALOR) FROM RECEITA_ORC R WHERE R.REOPAGAMENTO = P.PAGCOD), 0) "
                    "+ COALESCE((SELECT SUM(M.MOEVALOR) FROM MOVIMENTO_EXTRA M WHERE M.MOEPAGAMENTO = P.PAGCOD), 0) "
                    "AS RETIDO FROM PAGAMENTO P JOIN EMPENHO E ON P.PAGEMPENHO = E.EMPCOD "
                    "WHERE EXTRACT(MONTH FROM P.PAGDATA) = :MES")
                    + condicaoUnidade + QStringLiteral(" ORDER BY P.PAGCOD"),
                parametros(ctx)};
    };
    d.contagem = [filtrado, condicaoUnidade, parametros](const SimContexto &ctx) -> ConsultaSim {
        if (!filtrado)
            return {QStringLiteral("SELECT PAGCOD FROM PAGAMENTO WHERE EXTRACT(MONTH FROM PAGDATA) = :MES"),
                    parametros(ctx)};
        return {QStringLiteral("SELECT P.PAGCOD FROM PAGAMENTO P JOIN EMPENHO E ON P.PAGEMPENHO = E.EMPCOD "
                               "WHERE EXTRACT(MONTH FROM P.PAGDATA) = :MES")
                    + condicaoUnidade,
                parametros(ctx)};
    };
    d.contadorInicial = 0;
    d.contadorLeitura = 0;
    d.arquivo.bloco = QStringLiteral("B");
    d.arquivo.ordem = QStringLiteral("23");
    // The staged commitment dates of the month's payments, read once per writer.
    auto datas = std::make_shared<DatasEmpenhoStagedSim>(EmpenhosLiquidadosOuPagosNoMesSim);
    d.aoIniciar = [datas](ExecucaoRegistroSim &e) {
        datas->limpa();
        datas->antecipa(e);
    };
    std::vector<ElementoSim> e = cabecalho(QStringLiteral("NP"), QStringLiteral("604"));
    acrescenta(e, ColunasEmpenhoDocumentoSim(QStringLiteral("NP"), datas));
    acrescenta(e, {texto(QStringLiteral("NP_SUBEMPENHO"), QStringLiteral("PAGSUBEMPENHO")),
                   texto(QStringLiteral("NP_NOTA"), QStringLiteral("PAGDOC")),
                   anoMes(QStringLiteral("NP_DATA_REFERENCIA")),
                   texto(QStringLiteral("NP_NUM_DOC_CAIXA"), QStringLiteral("PAGDOC")),
                   data(QStringLiteral("NP_DATA_NOTA"), QStringLiteral("PAGDATA")),
                   valor(QStringLiteral("NP_VALOR_NOTA"), QStringLiteral("PAGVALOR")),
                   valor(QStringLiteral("NP_EMENHADO_APAGAR"), QStringLiteral("APAGAR")),
                   // The treasurer's, filled by the row's checks.
                   fixo(QStringLiteral("NP_CPF_RESPON_PAGAMENTO"), QString()),
                   fixo(QStringLiteral("NP_RESPON_PAGAMENTO"), QString()),
                   competencia(QStringLiteral("NP_COMPETENCIA")),
                   gravado(fixo(QStringLiteral("NP_ORIGEM"), QStringLiteral("O"))),
                   gravado(numero(QStringLiteral("NP_CODIGO_PAGAMENTO"), QStringLiteral("PAGCOD")))});
    d.elementos = std::move(e);
    auto estado = std::make_shared<ReconciliacaoPagamentoSim>();
    // The bank movements against the payment net of what it retained (a warning
    // of the row before, as the counter moves after it), then the treasurer of
    // any unit (none: its message, and the run goes on). The audits end the
    // run without a treasurer; the 2009 audit checks no movements and
    // reconciles the payment.
    d.verifica = [auditoria, reconcilia, confereMovimento, tabela, estado](ExecucaoRegistroSim &x, RegistroSim &r) {
        const platform::Query &o = *r.origem();
        const Currency liquido = o.money(QStringLiteral("PAGVALOR")) - o.money(QStringLiteral("RETIDO"));
        const Currency banco = o.money(QStringLiteral("BANCO"));
        if (confereMovimento && liquido.formatBr() != banco.formatBr())
            x.achado({OcorrenciaAviso, tabela, NotasPagamento, QString(),
                      QStringLiteral("Valor do lançamento finaceiro (") + banco.formatBr()
                          + QStringLiteral(" )difere do valor do Pagamento menos retenções"),
                      liquido.formatBr(), r.campo(QStringLiteral("PAGDOC")), r.sequencia() - 1});
        const QVariantList &t = x.procura(
            QStringLiteral("SELECT FIRST 1 P.PESCPF, P.PESNOME FROM UNIDADEGESTORAASSINATURA A "
                           "JOIN UND_ORC_UND_GES G ON A.UGAUNIDADEGESTORA = G.UOGUNIDADEGESTORA "
                           "JOIN PESSOA P ON A.UGAPESSOA = P.PESCOD WHERE A.UGATIPO = 2 ORDER BY A.UGACOD"),
            {});
        if (t.isEmpty()) {
            const QString mensagem = QStringLiteral("Não encontrado TESOUREIRO para Unidade Oçamentária ")
                + r.campo(QStringLiteral("EMPORGAO")) + r.campo(QStringLiteral("EMPUNIDADE"));
            if (auditoria)
                x.para(mensagem);
            MostraAviso(mensagem);
        } else {
            r.define(QStringLiteral("NP_CPF_RESPON_PAGAMENTO"), t[0].isNull() ? QString() : t[0].toString());
            r.define(QStringLiteral("NP_RESPON_PAGAMENTO"), t[1].isNull() ? QString() : t[1].toString().left(40));
        }
        if (!reconcilia)
            return true;
        *estado = {};
        return reconciliaPagamento2009(x, r, *estado);
    };
    d.recusaDetalhada = [reconcilia, tabela, estado](ExecucaoRegistroSim &x, const platform::Query &o, const ColunasSim &c,
                                         const QString &textoBanco, int sequencia) -> std::optional<AchadoSim> {
        const QString nota = o.text(QStringLiteral("PAGDOC"));
        const QString estrangeira = QStringLiteral("Registro não localizado na Tabela de Empenhos");
        const RecusaSim recusa = ClassificaRecusaSim(textoBanco);
        std::optional<AchadoSim> achado;
        if (estado->rearranjado) {
            // The audit's note under the rearranged number: every refusal is an error.
            achado = AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Empenhos"), QString(),
                               recusa == RecusaSim::ChaveEstrangeira ? estrangeira : textoBanco,
                               TextoColunaSim(c, QStringLiteral("NP_NOTA")), nota, sequencia};
        } else if (recusa == RecusaSim::ChaveEstrangeira) {
            achado = AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Empenhos"), QString(), estrangeira, nota,
                               o.text(QStringLiteral("EMPNUMERO")), sequencia};
        } else if (recusa == RecusaSim::Outra && !reconcilia) {
            achado = AchadoSim{OcorrenciaErro, tabela, NotasPagamento, QString(), textoBanco, nota, nota, sequencia};
        }
        // The note sent before is reversed whether the new one was stored or not.
        if (estado->estorno)
            GravaEstornoNotaAuditoriaSim(x, *estado->estorno);
        return achado;
    };
    d.colunasSomatorio = {QStringLiteral("NP_VALOR_NOTA")};
    if (reconcilia)
        d.gravado = [estado](ExecucaoRegistroSim &x, const platform::Query &, const ColunasSim &) {
            if (estado->estorno)
                GravaEstornoNotaAuditoriaSim(x, *estado->estorno);
        };
    if (auditoria) {
        d.somatorioArquivo =
            SomaCompetenciaAuditoriaSim(d.tabela, QStringLiteral("NP_VALOR_NOTA"), QStringLiteral("NP_COMPETENCIA"));
        AplicaFiltroUnidadePerfilSim(d, perfil, filtro, QStringLiteral("NP"));
    }
    AplicaEnvioPerfilSim(d, perfil);
    return d;
}

namespace {
// What the NP604 writer runs.
DescricaoRegistroSim DescricaoNP604Sim(const SimContexto &ctx)
{
    return DescricaoNotasPagamentoNP604(PerfilSim::de(ctx));
}
}

void NP604Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoNP604Sim(ctx), ctx, db);
}

void RegistraEscritoresNotasPagamento(RegistroEscritoresSim &registro)
{
    registro.registraDescrito(QStringLiteral("NP604"), DescricaoNP604Sim);
    registro.registra(
        QStringLiteral("NP604_2009"),
        [](SimContexto &ctx, platform::Database &db) {
            ExecutaRegistroSim(DescricaoNotasPagamento2009NP604(), ctx, db);
        },
        JanelaSimAntiga);
}
