#pragma once
// The preview check ("Prévia Checagem") of both SIM windows: the ticked groups
// of record writers run for the competence, the checker looks at what they
// wrote, and three checks of its own look at the imported patrimony rows, the
// financial closing of the month and the status of works in progress. The
// competence is cleared before the writers and again at the end, so a
// finished preview leaves no delivery behind. The windows fill the context,
// keep the boxes and call ExecutaPreviaSim.
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimContexto.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform {
class Database;
}

// One check box of the panel (CheckBox<numero>).
struct CaixaPreviaSim {
    int numero = 0;
    QString legenda;
    QList<int> companheiras;        // ticked with it (never unticked)
    QStringList escritores;         // by button, in their order
    QStringList escritoresAntiga;   // the window before 2023's, when they differ
    const QStringList &escritoresDa(bool porGoverno) const
    {
        return porGoverno || escritoresAntiga.isEmpty() ? escritores : escritoresAntiga;
    }
};

inline constexpr int CaixaFechamentoFinanceiroSim = 1;
inline constexpr int CaixaStatusObrasSim = 18;
inline constexpr int CaixaPatrimonioSim = 19;

// The nineteen boxes, CheckBox1 first.
const std::vector<CaixaPreviaSim> &CaixasPreviaSim();
const CaixaPreviaSim &CaixaPreviaDe(int numero);
// The boxes "Selecionar Todos" and "Limpar Seleção" change: all in the
// per-governo window, all but "Patrimônio" in the window before 2023.
QList<int> CaixasSelecaoPreviaSim(bool porGoverno);
// The writers' boxes in the order the preview runs them.
const QList<int> &OrdemCaixasPreviaSim();
// The writers the ticked boxes run, box after box; a writer under two
// ticked boxes runs twice.
QStringList EscritoresPreviaSim(const QSet<int> &marcadas, bool porGoverno);

// What the window does for the preview. Unset callbacks do nothing.
struct LigacoesPreviaSim {
    std::function<void()> escondePainel;      // Panel1 hidden
    std::function<void()> mostraPainel;       // Panel1 shown (normal end)
    std::function<void()> limpaIndicadores;   // Edit4 and Edit5 emptied
    std::function<void()> focaMunicipio;      // Edit1
    std::function<void()> focaMes;            // ComboBox1
    std::function<void()> limpaCompetencia;   // the window's LimpaCompetencia
    std::function<void()> relatorioErros;     // the findings report, Tag 1, drawing locked meanwhile
    // The writers and the checker by button; EscritoresSim() when unset.
    const RegistroEscritoresSim *escritores = nullptr;
};

// "Button18Click": the preview over the ticked boxes. A stop ends it with a
// silent abort after its message; a writer's stop ends it where it happens.
void ExecutaPreviaSim(SimContexto &ctx, platform::Database &db, const QSet<int> &marcadas,
                      const LigacoesPreviaSim &ligacoes);

// The lock messages of the two windows.
QString MensagemPreviaBloqueadaSim(bool porGoverno);

// The patrimony checks of kinds 980 to 983 over the competence's rows; the
// items counter starts at 0; PassoSim 57 and "57/57" after them.
void ChecaPatrimonioPreviaSim(SimContexto &ctx, platform::Database &db);

// How a row of TEMP_VALIDAFINANCEIRO is logged.
struct AchadoFinanceiroSim {
    QString tabela;
    QString relacao;
    QString erro;
};
AchadoFinanceiroSim AchadoFinanceiroDe(const QString &tabela);

// VALIDA_FINANCEIRO for the competence's month, one "Erro" per row it leaves.
void ChecaFechamentoFinanceiroSim(SimContexto &ctx, platform::Database &db);

// Works running in the competence without a status of its month, LINHA 1,
// over the whole entity.
void ChecaStatusObrasPreviaSim(SimContexto &ctx, platform::Database &db);
