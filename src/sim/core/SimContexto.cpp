/*
 * Keeps one process-wide access layer and passes a context's counters, status text, event
 * handling, rights checks and log rows to the callbacks that are set. An unset callback is
 * skipped, so a run needs no window.
 */
#include "SimContexto.h"

namespace {
AcessoSim &acessoGlobal()
{
    static AcessoSim acesso;
    return acesso;
}
}

void DefineAcessoSim(AcessoSim acesso)
{
    // A context copies this layer when it is constructed, so existing ones keep their earlier
    // callbacks.
    acessoGlobal() = std::move(acesso);
}

const AcessoSim &AcessoSimAtual()
{
    return acessoGlobal();
}

void SimContexto::zeraContadores(bool avisosTambem)
{
    QuantidadeErrosSim = 0;
    if (avisosTambem)
        QuantidadeAvisosSim = 0;
    contadoresMudaram();
}

void SimContexto::contadoresMudaram() const
{
    if (aoMudarContadores)
        aoMudarContadores(QuantidadeErrosSim, QuantidadeAvisosSim);
}

void SimContexto::status(const QString &texto) const
{
    if (mostraStatus)
        mostraStatus(texto);
}

void SimContexto::eventos() const
{
    if (processaEventos)
        processaEventos();
}

bool SimContexto::temDireito(const QString &direito) const
{
    return acesso.temDireito && acesso.temDireito(direito);
}

void SimContexto::registraLog(const QString &acao, const QString &detalhe) const
{
    if (acesso.registraLog)
        acesso.registraLog(acao, detalhe);
}
