#include "AnulacoesEstornosSim.h"

#include "platform/Database.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimRotinas.h"

#include <QDate>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// The row counter stays at its start while staging: the LINHA of the findings.
constexpr int LinhaStaging = 100;

QString limpo(const QString &texto)
{
    return RemoveCaracteresInvalidos(texto);
}

// The frame settings the three kinds share: the source of the month (its
// documents by the month of colunaData, in the order of chave; per governo of
// the governo's units, in the older window filtered per row), the commitment
// columns after the header and, for the reversals, the commitment in Edit6.
DescricaoRegistroSim base(const QString &codigo, const QString &prefixo, const PerfilSim &perfil,
                          const QString &selecao, const QString &colunaData, const QString &chave, bool mostraEmpenho)
{
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(codigo, perfil);
    if (!perfil.porGoverno)
        d.filtroUnidade = FiltroUnidadeSim{QStringLiteral("EMPORGAO"), QStringLiteral("EMPUNIDADE"), true};
    const QString sql = selecao + JuncaoGovernoEmpenhoSim(perfil)
        + QStringLiteral(" WHERE EXTRACT(MONTH FROM %1) = :MES ORDER BY %2").arg(colunaData, chave);
    d.origem = [sql](const SimContexto &ctx) -> ConsultaSim {
        return {sql, {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    };
    d.elementos = elemento::cabecalho(prefixo, codigo);
    elemento::acrescenta(d.elementos, ColunasEmpenhoDocumentoSim(prefixo));
    if (mostraEmpenho)
        d.verifica = [](ExecucaoRegistroSim &e, RegistroSim &r) {
            if (e.contexto().mostraDado)
                e.contexto().mostraDado(r.campo(QStringLiteral("EMPNUMERO")));
            return true;
        };
    return d;
}

void fecha(DescricaoRegistroSim &d, const QString &prefixo, const PerfilSim &perfil, ElementoSim codigoDocumento)
{
    d.elementos.push_back(elemento::competencia(prefixo + QStringLiteral("_COMPETENCIA")));
    d.elementos.push_back(elemento::gravado(std::move(codigoDocumento)));
    if (perfil.porGoverno)
        d.elementos.push_back(elemento::governo());
}

// A justification: trimmed, then cleaned.
ElementoSim justificativa(const QString &coluna, const QString &campo)
{
    return elemento::texto(coluna, [campo](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
        return limpo(r.campo(campo).trimmed());
    });
}

// Annulments and liquidation reversals: a foreign key with the kind's text, a
// document staged already in silence, anything else with the database's text.
std::optional<AchadoSim> recusaDocumento(const QString &tabela, const QString &relacao, const QString &textoEstrangeira,
                                         const QString &numero, const QString &textoBanco)
{
    switch (ClassificaRecusaSim(textoBanco)) {
    case RecusaSim::ChaveEstrangeira:
        return AchadoSim{OcorrenciaErro, tabela, relacao, QString(), textoEstrangeira, numero, numero, LinhaStaging};
    case RecusaSim::ChavePrimaria:
        return std::nullopt;
    case RecusaSim::Outra:
        break;
    }
    return AchadoSim{OcorrenciaErro, tabela, relacao, QString(), textoBanco, numero, numero, LinhaStaging};
}

// --- 606 ------------------------------------------------------------------------

// The balance of an appropriation on a day as SP_SALDO_DOTACAO_EMPENHO gives
// it: its budget value, plus the credits and less the reductions decreed up to
// the day, less its commitments up to the day, plus their annulments before it.
// Each sum is read once per writer by appropriation and day and kept as running
// totals, so a balance costs a search instead of summing the appropriation's
// commitments once per annulment.
class SaldosDotacao {
public:
    void limpa()
    {
        m_lido = false;
        m_dotacoes.clear();
    }

    Currency saldo(ExecucaoRegistroSim &e, const QVariant &dotacao, const QVariant &data)
    {
        if (dotacao.isNull())
            return {};
        if (!m_lido)
            le(e.banco());
        const auto d = m_dotacoes.find(dotacao.toLongLong());
        if (d == m_dotacoes.end())
            return {};
        const Somas &s = d->second;
        if (data.isNull())
            return s.orcado;
        const QDate dia = data.toDate();
        return s.orcado + ate(s.creditos, dia, true) - ate(s.reducoes, dia, true) - ate(s.empenhos, dia, true)
            + ate(s.anulacoes, dia, false);
    }

private:
    // Running totals by day, in day order.
    using Acumulado = std::vector<std::pair<QDate, Currency>>;
    struct Somas {
        Currency orcado;
        Acumulado creditos, reducoes, empenhos, anulacoes;
    };

    // The total of the days up to dia (inclusive) or before it.
    static Currency ate(const Acumulado &a, const QDate &dia, bool inclusive)
    {
        const auto fim = inclusive ? std::upper_bound(a.begin(), a.end(), dia,
                                                      [](const QDate &d, const auto &x) { return d < x.first; })
                                   : std::lower_bound(a.begin(), a.end(), dia,
                                                      [](const auto &x, const QDate &d) { return x.first < d; });
        return fim == a.begin() ? Currency() : std::prev(fim)->second;
    }

    // sql: appropriation, day, sum; a row without appropriation or day is in
    // no balance.
    void acumula(platform::Database &db, const char *sql, Acumulado Somas::*destino)
    {
        auto q = db.query(QString::fromLatin1(sql));
        q.exec();
        while (q.next())
            if (!q.isNull(0) && !q.isNull(1))
                (m_dotacoes[q.value(0).toLongLong()].*destino)
                    .emplace_back(q.value(1).toDate(), Currency::fromVariant(q.value(2)));
        for (auto &[dotacao, somas] : m_dotacoes) {
            Acumulado &a = somas.*destino;
            std::sort(a.begin(), a.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
            for (std::size_t i = 1; i < a.size(); ++i)
                a[i].second += a[i - 1].second;
        }
    }

    void le(platform::Database &db)
    {
        auto q = db.query(QStringLiteral("SELECT DOTREDUZIDO, SUM(DOTVALOR) FROM DOTACOES GROUP BY DOTREDUZIDO"));
        q.exec();
        while (q.next())
            m_dotacoes[q.value(0).toLongLong()].orcado = Currency::fromVariant(q.value(1));
        acumula(db,
                "SELECT CADDOTACAO, CRADATADECRETO, SUM(CADVALOR) FROM CREDITOADICIONAL, CREDITOADICIONALDETALHE "
                "WHERE CADCREDITOADICIONAL = CRACOD AND CADTIPO <> 'A' GROUP BY CADDOTACAO, CRADATADECRETO",
                &Somas::creditos);
        acumula(db,
                "SELECT CADDOTACAO, CRADATADECRETO, SUM(CADVALOR) FROM CREDITOADICIONAL, CREDITOADICIONALDETALHE "
                "WHERE CADCREDITOADICIONAL = CRACOD AND CADTIPO = 'A' GROUP BY CADDOTACAO, CRADATADECRETO",
                &Somas::reducoes);
        acumula(db, "SELECT EMPDOTACAO, EMPDATA, SUM(EMPVALOR) FROM EMPENHO GROUP BY EMPDOTACAO, EMPDATA",
                &Somas::empenhos);
        acumula(db,
                "SELECT EMPDOTACAO, EMADATA, SUM(EMAVALOR) FROM EMPENHO, EMPENHOANULACAO WHERE EMAEMPENHO = EMPCOD "
                "GROUP BY EMPDOTACAO, EMADATA",
                &Somas::anulacoes);
        m_lido = true;
    }

    bool m_lido = false;
    std::unordered_map<qint64, Somas> m_dotacoes;
};

} // namespace

DescricaoRegistroSim DescricaoAnulacoesAE606(const PerfilSim &perfil)
{
    using namespace elemento;
    const QString ae = QStringLiteral("AE");
    auto saldos = std::make_shared<SaldosDotacao>();
    DescricaoRegistroSim d =
        base(QStringLiteral("606"), ae, perfil,
             QStringLiteral("SELECT E.EMPORGAO, E.EMPUNIDADE, E.EMPDATA, E.EMPNUMERO, E.EMPDOTACAO, A.* "
                            "FROM EMPENHO E JOIN EMPENHOANULACAO A ON E.EMPCOD = A.EMAEMPENHO"),
             QStringLiteral("A.EMADATA"), QStringLiteral("A.EMACOD"), false);
    acrescenta(d.elementos,
               {texto(QStringLiteral("AE_NOTA_ANULADA"), QStringLiteral("EMANOTA")),
                anoMes(QStringLiteral("AE_DATA_REFERENCIA")),
                data(QStringLiteral("AE_DATA_ANULACAO"), QStringLiteral("EMADATA")),
                texto(QStringLiteral("AE_MODALIDADE"), QStringLiteral("EMAMODALIDADE")),
                texto(QStringLiteral("AE_HISTORICO"),
                      [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                          return limpo(r.campo(QStringLiteral("EMAHISTORICO")));
                      }),
                // The appropriation's balance on the annulment's day.
                valor(QStringLiteral("AE_VALOR_ANTERIOR"),
                      [saldos](ExecucaoRegistroSim &e, const RegistroSim &r) -> QVariant {
                          return QVariant::fromValue(saldos->saldo(e, r.valorCampo(QStringLiteral("EMPDOTACAO")),
                                                                   r.valorCampo(QStringLiteral("EMADATA"))));
                      }),
                valor(QStringLiteral("AE_VALOR_NOTA_ANULADO"), QStringLiteral("EMAVALOR")),
                valor(QStringLiteral("AE_VALOR_ATUAL"), [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                    return QVariant::fromValue(r.money(QStringLiteral("AE_VALOR_ANTERIOR"))
                                               + r.money(QStringLiteral("AE_VALOR_NOTA_ANULADO")));
                })});
    fecha(d, ae, perfil, numero(QStringLiteral("AE_CODIGO_ANULACAO"), QStringLiteral("EMACOD")));
    d.aoIniciar = [saldos](ExecucaoRegistroSim &) { saldos->limpa(); };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) {
        return recusaDocumento(QStringLiteral("606-Anulação Empenho"), QStringLiteral("Empenhos"),
                               QStringLiteral("Registro não localizado na Tabela de Empenhos"),
                               TextoColunaSim(c, QStringLiteral("AE_EMPENHO")), textoBanco);
    };
    d.colunasSomatorio = {QStringLiteral("AE_VALOR_NOTA_ANULADO")};
    d.comparacao = [](ExecucaoRegistroSim &x) {
        return ComparacaoDocumentoSim(
            x, {QStringLiteral("SUM(EMAVALOR)"), QStringLiteral("FROM EMPENHOANULACAO JOIN EMPENHO ON EMAEMPENHO = EMPCOD"),
                QStringLiteral("EMADATA"), QStringLiteral("SIM_AE606"), QStringLiteral("AE_VALOR_NOTA_ANULADO"),
                QStringLiteral("AE_COMPETENCIA")});
    };
    // The control totals are registered in a month without annulments too.
    d.registraSemLinhas = true;
    return d;
}

DescricaoRegistroSim DescricaoEstornosLiquidacaoEL610(const PerfilSim &perfil)
{
    using namespace elemento;
    const QString el = QStringLiteral("EL");
    DescricaoRegistroSim d =
        base(QStringLiteral("610"), el, perfil,
             QStringLiteral("SELECT E.EMPORGAO, E.EMPUNIDADE, E.EMPDATA, E.EMPNUMERO, A.*, L.LIQCOD, L.LIQDATA "
                            "FROM EMPENHO E JOIN LIQUIDACAO L ON E.EMPCOD = L.LIQEMPENHO "
                            "JOIN LIQUIDACAOANULACAO A ON L.LIQCOD = A.LQALIQUIDACAO"),
             QStringLiteral("A.LQADATA"), QStringLiteral("A.LQACOD"), true);
    acrescenta(d.elementos, {data(QStringLiteral("EL_DATA_LIQUIDACAO"), QStringLiteral("LIQDATA")),
                             data(QStringLiteral("EL_DATA_ESTORNO"), QStringLiteral("LQADATA")),
                             anoMes(QStringLiteral("EL_DATA_REFERENCIA")),
                             texto(QStringLiteral("EL_CONTADOR"), QStringLiteral("LQARESPONSAVEL")),
                             justificativa(QStringLiteral("EL_JUSTIFICATIVA"), QStringLiteral("LQAJUSTIFICATIVA"))});
    fecha(d, el, perfil, numero(QStringLiteral("EL_CODIGO_ESTORNO"), QStringLiteral("LQACOD")));
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) {
        return recusaDocumento(QStringLiteral("610-Estorno Liquidação"), QStringLiteral("liquidação"),
                               QStringLiteral("Registro dnão localizado na Tabela de Liquidação"),
                               TextoColunaSim(c, QStringLiteral("EL_EMPENHO")), textoBanco);
    };
    return d;
}

DescricaoRegistroSim DescricaoEstornosPagamentoEG611(const PerfilSim &perfil)
{
    using namespace elemento;
    const QString eg = QStringLiteral("EG");
    DescricaoRegistroSim d =
        base(QStringLiteral("611"), eg, perfil,
             QStringLiteral("SELECT A.*, P.*, E.EMPNUMERO, E.EMPORGAO, E.EMPDATA, E.EMPUNIDADE "
                            "FROM PAGAMENTOESTORNO A JOIN PAGAMENTO P ON A.PAEPAGAMENTO = P.PAGCOD "
                            "JOIN EMPENHO E ON P.PAGEMPENHO = E.EMPCOD"),
             QStringLiteral("A.PAEDATA"), QStringLiteral("A.PAECOD"), true);
    acrescenta(d.elementos, {texto(QStringLiteral("EG_SUBEMPENHO"), QStringLiteral("PAGSUBEMPENHO")),
                             texto(QStringLiteral("EG_NP_ESTORNADA"), QStringLiteral("PAGDOC")),
                             data(QStringLiteral("EG_DATA_ESTORNO"), QStringLiteral("PAEDATA")),
                             anoMes(QStringLiteral("EG_DATA_REFERENCIA")),
                             texto(QStringLiteral("EG_CONTADOR"), QStringLiteral("PAERESPONSAVEL")),
                             justificativa(QStringLiteral("EG_JUSTIFICATIVA"), QStringLiteral("PAEJUSTIFICATIVA"))});
    fecha(d, eg, perfil, numero(QStringLiteral("EG_CODIGO_ESTORNO"), QStringLiteral("PAECOD")));
    // A missing payment and any other refusal are counted errors; a reversal
    // staged already leaves an uncounted row of its own, without kind, whose
    // LINHA is the line count.
    d.recusaDetalhada = [](ExecucaoRegistroSim &e, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString nota = TextoColunaSim(c, QStringLiteral("EG_NP_ESTORNADA"));
        const QString numero = TextoColunaSim(c, QStringLiteral("EG_EMPENHO"));
        const QString relacao = QStringLiteral("Estorno Pagamento");
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, QStringLiteral("Estorno Pagamento"), QStringLiteral("Pagamentos"),
                             QString(), QStringLiteral("Pagamento Anualdo não localizado na tabela de Pagamentos"),
                             nota, numero, LinhaStaging};
        case RecusaSim::ChavePrimaria:
            InsereErroSim(e.banco(), QVariant(), QStringLiteral("Estorno Pagamento"), relacao, QString(),
                          QStringLiteral("Registro Já Existe no Banco"), nota, numero, e.linhas(),
                          e.contexto().governoRegistro());
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{OcorrenciaErro, QStringLiteral("611-Estorno Pagamento"), relacao, QString(), textoBanco,
                         nota, numero, LinhaStaging};
    };
    return d;
}

void AE606Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoAnulacoesAE606(PerfilSim::de(ctx)), ctx, db);
}

void EL610Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoEstornosLiquidacaoEL610(PerfilSim::de(ctx)), ctx, db);
}

void eg2010Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoEstornosPagamentoEG611(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresAnulacoes(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("AE606"), AE606Click);
    registro.registra(QStringLiteral("EL610"), EL610Click);
    registro.registra(QStringLiteral("eg2010"), eg2010Click);
}
