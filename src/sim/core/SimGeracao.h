#pragma once
// The per-governo monthly SIM run ("Gerar SIM"): checks and repairs, the two
// gates, the competence's mark, the record writers, the control totals, the
// checker, the conference report, the confirmations, the lock and the
// delivery archive. Plain code over the context, the database and the prompt
// service; the window only supplies the callbacks below.
#include "platform/Report.h"
#include "sim/core/SimContexto.h"

#include <QDate>
#include <QString>
#include <functional>

namespace platform {
class Database;
}
class RegistroEscritoresSim;

// Names under which the run finds, in its writer registry, the services of
// the neighbouring subsystems it calls besides the writers.
inline const QString ServicoVerificadorSim = QStringLiteral("Checa2010");          // the checker
inline const QString ServicoBalanceteReceitaSim = QStringLiteral("Button35");     // revenue balance comparison
inline const QString ServicoBalanceteDespesaSim = QStringLiteral("GravaArquivoBD302");   // expense-balance file

// The window's side of the run. Unset callbacks do nothing, except the
// reports, which default to the shared error report and the preview.
struct SimJanelaGeracao {
    std::function<void(bool)> habilitaGerar;        // Gera2010
    std::function<void()> habilitaSair;             // Button43 ("Sair")
    std::function<void()> desabilitaSair;           // Button43 off while the writers run (window before 2023)
    std::function<void()> desabilitaBotoesApoio;    // Button3, Button4, Button10
    std::function<void()> habilitaAposBloqueio;     // Button3, Button24
    std::function<void()> desabilitaAposRemocao;    // Button3, Button10
    std::function<void(const QString &)> titulo;    // the window's caption
    std::function<void()> focoMes;                  // ComboBox1
    std::function<void()> focoMunicipio;            // Edit1
    std::function<void()> limpaIndicadores;         // Edit4, Edit5, Edit7 emptied
    std::function<void()> restauraCorGeral;         // Label13 back to the window-text colour
    std::function<void(int tag)> relatorioErros;    // the shared error report with its Tag
    std::function<void(const platform::report::PreparedReport &)> conferencia;   // the preview
    std::function<void(const QString &)> abrePasta; // output folder in the file browser

    // Set while a run is under way: a second start returns at once.
    bool emGeracao = false;
};

struct SimOpcoesGeracao {
    bool primeiraGeracao = false;   // CBPrimeiraGeracao
    bool apenasTestes = false;      // CheckBox20 " Apenas para testes"
    bool envioOrcamento = false;    // RadioButton2, read by the archive step
    QString nomeEntidade;           // the main window's NomeEntidade (conference report)
    QDate data;                     // the report's date; today when invalid
    const RegistroEscritoresSim *escritores = nullptr;   // the writers and services; EscritoresSim() when empty
};

enum class SimFimGeracao {
    JaEmGeracao,        // another run of the window is under way: nothing done
    Parada,             // a check, a gate, a writer or an answer stopped it
    ApenasConferencia,  // everything written, "SIM gerado apenas para coferência!"
    Bloqueada,          // locked and archived
    Removida,           // the competence's history was removed
    Mantida,            // warnings only, last answer No: mark, files and history stay
    ComErros,           // finish with errors: history removed, error report shown
};

// The run. Database and file errors propagate (the handler's error box); the
// run's own stops end it with Parada.
SimFimGeracao GeraSimSiafic(SimContexto &ctx, platform::Database &db, const SimOpcoesGeracao &opcoes,
                            SimJanelaGeracao &janela);

// The monthly run of the window before 2023 (TSIM.Gera2010Click): the whole
// entity without a governo, the writers of the competence's layout era, the
// FERIADO marks up to 2021 and the "000" row from 2022. The same frame,
// finishes and services as GeraSimSiafic; the writers answer for that window.
SimFimGeracao GeraSimAntigo(SimContexto &ctx, platform::Database &db, const SimOpcoesGeracao &opcoes,
                            SimJanelaGeracao &janela);

// "Removido o Histórico do SIM para <month name> de <year>".
QString MensagemHistoricoRemovidoSim(const QString &competencia);
