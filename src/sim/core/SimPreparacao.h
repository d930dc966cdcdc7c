#pragma once
// What the per-governo SIM run hands to its checks, marks and repairs: the
// run's parameters and the window's services as callbacks, so the routines
// work without a window.
#include "sim/core/SimArquivos.h"

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>
#include <functional>

namespace platform {
class Database;
}


struct SimParametrosGeracao {
    QString competencia;         // MMYYYY
    int governo = 0;             // GovernoAtual
    int exercicio = 0;
    int tipoEntidade = 0;        // TipoEntidadeSim: 1 prefeitura, 2 câmara, 5 consortium
    int tipoGoverno = 0;         // TipoGovernoSim: 1 prefeitura, 2 câmara
    int governoPrefeitura = 0;   // GOVCOD of the first governo of type 1
    bool primeiraGeracao = false;   // CBPrimeiraGeracao
    int modoSuporte = 0;         // ModoSuporteSim
    QString saldoContaExtraPorUg;   // ENTSALDOCONTAEXTRAPORUG
    QString codigoMunicipio;     // Edit1
    int linhaSim = 0;            // LINHA of most findings
    int contadorRegistros = 0;   // LINHA of the extra-budget balance finding
    // False in the window before 2023: no governo, whole entity.
    bool porGoverno = true;
    // The run's own name in the in-progress mark (NOME of the mark row): the
    // run holds the competence while the mark names it.
    QString dono;

    // " AND <coluna> = :GOVERNO" in the per-governo window, nothing in the other.
    QString filtroGoverno(const QString &coluna) const
    {
        return porGoverno ? QStringLiteral(" AND ") + coluna + QStringLiteral(" = :GOVERNO") : QString();
    }
    // The parameters with :GOVERNO added in the per-governo window.
    std::vector<std::pair<QString, QVariant>> comGoverno(std::vector<std::pair<QString, QVariant>> params) const
    {
        if (porGoverno)
            params.emplace_back(QStringLiteral("GOVERNO"), governo);
        return params;
    }

    QString mes() const { return competencia.left(2); }
    QString ano() const { return competencia.mid(2, 4); }
    int mesNumero() const { return mes().toInt(); }
    int anoNumero() const { return ano().toInt(); }
    // YYYYMM, the key under which competences compare (year first).
    QString chaveAnoMes() const { return ano() + mes(); }
};

// The window's side of the run. Unset callbacks do nothing.
struct SimLigacoesJanela {
    std::function<void(const AchadoSim &)> gravaErro;   // GravaErroSim
    std::function<void()> limpaCompetencia;              // LimpaCompetencia
    std::function<void(const QString &)> mostraEtapa;    // Label3, then pending messages
    std::function<void()> habilitaSair;                  // Button43
    std::function<void()> desabilitaBotoesApoio;         // Button3, Button4, Button10

    void erro(const AchadoSim &a) const { if (gravaErro) gravaErro(a); }
    void limpa() const { if (limpaCompetencia) limpaCompetencia(); }
    void etapa(const QString &t) const { if (mostraEtapa) mostraEtapa(t); }
    void sair() const { if (habilitaSair) habilitaSair(); }
    void desabilitaApoio() const { if (desabilitaBotoesApoio) desabilitaBotoesApoio(); }
};

// SQL of a MMYYYY column as its YYYYMM key, for "this competence or later".
QString SimChaveAnoMesSql(const QString &coluna);

// Information box of the run, then a silent abort of the handler.
[[noreturn]] void SimParaComMensagem(const QString &mensagem);
// Information box of the run; the run goes on.
void SimInforma(const QString &mensagem);
// Yes/No box captioned "Confirmação".
bool SimPergunta(const QString &mensagem, bool padraoSim);
