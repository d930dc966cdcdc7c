// The registries the e-Contas return reads besides the month's documents: the
// court's codes of the units and natures, the cost centres and their standard
// history with the events of a commitment, its annulment and a liquidation and
// the accounts each moves, from 2022 the cash accounts the run books the banks on, the revenue natures' accounts, the officers' identity dates, the accountant of each
// managing unit, the sub-elements of the liquidations and the month before's
// closing balances as its e-Contas run staged them.
#include "GeradorMesSimInterno.h"

namespace gerador_mes {

namespace {

struct EventoEcontas {
    const char *codigo;
    const char *descricao;
    const char *debito;    // the account of LANCAMENTO 1
    const char *credito;   // the account of LANCAMENTO 2
    const char *debito2;   // a second account of LANCAMENTO 1, or none
};

// The events of the standard history, in its columns' order: a commitment's
// annulment, a liquidation, a commitment, a payment (the supplier's liability
// paid beside the budget control) and a liquidation's patrimonial variation
// (its accounts are the liquidation's own).
const EventoEcontas EventosEcontas[] = {
    {"5201", "Anulação de Empenho", "622130100", "622110100", nullptr},
    {"5301", "Liquidação da Despesa", "622130100", "622130300", nullptr},
    {"5101", "Empenho da Despesa", "622110100", "622130100", nullptr},
    {"5401", "Pagamento da Despesa", "622130300", "622130400", "213110199"},
    {"5302", "Variação Patrimonial da Liquidação", nullptr, nullptr, nullptr},
};

const ContaPcasp ContasControle[] = {
    {"622110100", "Crédito Disponível", "C"},
    {"622130100", "Crédito Empenhado a Liquidar", "C"},
    {"622130300", "Crédito Empenhado Liquidado a Pagar", "C"},
    {"622130400", "Crédito Empenhado Liquidado Pago", "C"},
    {"213110199", "Outros Fornecedores Nacionais a Pagar", "C"},
};

// From 2022 the run books the bank accounts on these, by the account's type.
const ContaPcasp ContasDisponibilidades[] = {
    {"111110100", "Caixa e Equivalentes de Caixa em Moeda Nacional - Caixa", "D"},
    {"111110200", "Caixa e Equivalentes de Caixa em Moeda Nacional - Bancos Conta Movimento", "D"},
    {"111115000", "Aplicações Financeiras de Liquidez Imediata", "D"},
};

constexpr int CentrosCusto = 5;
constexpr int HistoricoPadrao = 1;

} // namespace

void Gerador::cadastrosEcontas()
{
    // The court's codes: a unit's is its unified code, a nature's its code and two zeros.
    db.exec(QStringLiteral("UPDATE UNIDADEORCAMENTARIA SET UNDCODORGAOTCMPA = UNDUNIFICADO"));
    db.exec(QStringLiteral("UPDATE NATUREZADESPESA SET NATCOD_TCMPA = NATCOD || '00'"));
    // A revenue nature's account of the public-sector plan: the tax revenue's.
    db.exec(QStringLiteral("UPDATE NATUREZARECEITA SET NATPCASP = '41121010000' WHERE NATPCASP IS NULL"));

    Insercao pcasp(db, QStringLiteral("NBCASP_PCASP"), QStringLiteral("CODIGO, TITULO, NATUREZASALDO, ESCRITURACAO"));
    for (const ContaPcasp &c : ContasControle)
        pcasp.linha({QString::fromLatin1(c.codigo), QString::fromUtf8(c.titulo), QString::fromLatin1(c.natureza),
                     QStringLiteral("S")});
    if (g.exercicio >= 2022)
        for (const ContaPcasp &c : ContasDisponibilidades)
            pcasp.linha({QString::fromLatin1(c.codigo), QString::fromUtf8(c.titulo), QString::fromLatin1(c.natureza),
                         QStringLiteral("S")});
    Insercao evento(db, QStringLiteral("ECONTAS_EVENTOS"), QStringLiteral("EVENTO, EVENTOTCMPA, DESCRICAO"));
    Insercao contaEvento(db, QStringLiteral("ECONTAS_EVENTOS_CONTAS"),
                         QStringLiteral("EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA"));
    for (const EventoEcontas &e : EventosEcontas) {
        const QString codigo = QString::fromLatin1(e.codigo);
        evento.linha({codigo, codigo, QString::fromUtf8(e.descricao)});
        for (const auto &[conta, lancamento] : {std::pair{e.debito, 1}, std::pair{e.debito2, 1}, std::pair{e.credito, 2}})
            if (conta)
                contaEvento.linha({codigo, QString::fromLatin1(conta) + QStringLiteral("00"), lancamento, codigo});
    }
    Insercao historico(db, QStringLiteral("NBCASP_HIST_PADRAO"),
                       QStringLiteral("CODIGO, DESCRICAO, EVENTO_CANC_EMPENHO, HP_CANC_EMEPENHO, EVENTO_LIQUIDACAO, "
                                      "HP_LIQUIDACAO, EVENTO_EMPENHO, HP_EMPENHO, EVENTO_PAGAMENTO, HP_PAGAMENTO, "
                                      "EVENTO_VARIACAO_PATRIMONIAL, HP_VARIACAO_PATRIMONIAL"));
    QVariantList eventos{HistoricoPadrao, QStringLiteral("Despesa orçamentária")};
    for (const EventoEcontas &e : EventosEcontas)
        eventos << QString::fromLatin1(e.codigo) << QString::fromLatin1(e.codigo) + QStringLiteral("1");
    historico.linha(eventos);
    Insercao centro(db, QStringLiteral("CENTROCUSTO"), QStringLiteral("CENCOD, CENNOME, CENCODHP"));
    for (int c = 1; c <= CentrosCusto; ++c)
        centro.linha({c, QStringLiteral("Centro de Custo %1").arg(c), HistoricoPadrao});
    db.exec(QStringLiteral("UPDATE EMPENHO SET EMPCENTROCUSTO = 1 + MOD(EMPCOD, %1)").arg(CentrosCusto));

    // The officers' identity dates, and the accountant of the returns as each managing unit's.
    db.exec(QStringLiteral("UPDATE PESSOA SET PESEMISSAORG = :D WHERE PESCOD < :C"),
            {{QStringLiteral("D"), QDate(2000, 1, 10)}, {QStringLiteral("C"), EmpresaContabil}});
    Insercao contador(db, QStringLiteral("UNIDADEGESTORAASSINATURA"),
                      QStringLiteral("UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO, UGAFINAL"));
    int k = int(std::size(Gestoras)) + 1;   // after the treasurers', who stay first
    for (const Gestora &x : Gestoras)
        contador.linha({k++, x.codigo, 11, 1, inicioAno(), Nulo});

    // Each liquidation in one sub-element, its commitment's nature.
    db.exec(QStringLiteral("INSERT INTO LIQUIDACAOSUBELEMENTO (LISLIQUIDACAO, LISPLANOCONTAS, LISVALOR) "
                           "SELECT L.LIQCOD, E.EMPNATUREZA, L.LIQVALOR FROM LIQUIDACAO L "
                           "JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO"));
    // The natures' accounts in the plan, each with its patrimonial variation's
    // account, after the plan's own; not in one entity's database of the
    // window before 2023, whose plan is the bookkeeping's alone.
    if (!g.entidadeUnica)
        db.exec(QStringLiteral("INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, "
                               "PLCNIVEL, PLCFUNCAO, PLCNATUREZA, PLCEXTRA, PLCPCASP) SELECT :BASE + ROW_NUMBER() OVER "
                               "(ORDER BY NATCOD), NATCOD, NATNOME, 'O', 'N', 'A', 5, NATNOME, 'D', 'N', "
                               "NATEVENTOPCASP || '00' FROM NATUREZADESPESA WHERE NATCOD IN (SELECT EMPNATUREZA FROM "
                               "EMPENHO)"),
                {{QStringLiteral("BASE"),
                  db.scalar(QStringLiteral("SELECT COALESCE(MAX(PLCCOD), 0) FROM PLANOCONTAS")).toInt()}});

    // The month before's closing balances, one row per managing unit.
    Insercao saldo(db, QStringLiteral("REG080"), QStringLiteral("TIPOREGISTRO, REG000, UG, FINAL"));
    for (const Gestora &x : Gestoras)
        saldo.linha({QStringLiteral("080"), QString::number(100 + g.mes - 1), x.codigo, QStringLiteral("*")});
}

} // namespace gerador_mes
