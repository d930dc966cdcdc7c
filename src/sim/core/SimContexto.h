#pragma once
// The context of a SIM window: what its controls hold (municipality code,
// folder, competence, exercise) and the fields its creation, the runs and the
// record writers keep. Writers, checkers and tools take it explicitly, so they
// run without a window; the window fills it and listens to its callbacks.
#include "platform/AnsiText.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// The user-access layer decides who may run the window's hidden maintenance
// shortcuts; until it is wired every such request is refused.
struct AcessoSim {
    // True when the logged-in user holds the named right.
    std::function<bool(const QString &direito)> temDireito;
    // Leaves one row in the access log: the action and its details.
    std::function<void(const QString &acao, const QString &detalhe)> registraLog;
};

// The access layer used by the SIM windows created from now on.
void DefineAcessoSim(AcessoSim acesso);
const AcessoSim &AcessoSimAtual();

// Rights of the hidden shortcuts of the SIM windows.
inline const QString DireitoSimApagaErros = QStringLiteral("SIM_APAGA_ERROS");
inline const QString DireitoSimModoSuporte = QStringLiteral("SIM_MODO_SUPORTE");

class AdiantamentoOrigensSim;
class ContagemParalelaSim;
class LeiturasPreviasVerificacaoSim;
namespace platform {
class Database;
}

struct SimContexto {
    // --- the window's controls -------------------------------------------
    QString CodigoMunicipio;    // Edit1: the municipality's SIM code
    QString PastaSaida;         // Edit2: output folder, no trailing separator
    QString NomeMunicipio;      // Edit3
    QString Competencia;        // MaskEdit1: MMYYYY ("00" + year before a month is chosen)
    int Exercicio = 0;          // SpinEdit1
    // MaskEdit2 of the window before 2023: the organ's and the unit's digits
    // ("0102"), the dash dropped; empty when nothing is typed.
    QString OrgaoUnidadeSim;

    // --- set when the window is created ----------------------------------
    bool PorGoverno = true;     // the per-governo window (exercises from 2023)
    int GovernoAtual = 0;
    int TipoGovernoSim = 0;
    int TipoEntidadeSim = 0;    // 1 prefeitura, 2 câmara, 5 consortium, others
    QString CodigoEntidadeSim;
    QString NomeEntidadeSim;
    QString CidadeEntidadeSim;
    QString CnpjEntidadeSim;
    QString CepEntidadeSim;
    QString FoneEntidadeSim;
    QString GeraCreditosSim;
    QString CriticaSaldoExtraSim;
    QString SaldoExtraPorUgSim;
    QString CodigoMunicipioSimBruto;
    std::optional<int> CidadeSim;   // CIDADECOD of the city looked up
    QString UnidadeDestinoSim;
    QString TipoEnvioSim;
    // The 2009 monthly run is under way: a kind whose table has a send type
    // (TPENVIO) and that stages none stages TipoEnvioSim, and the register
    // upper-cases only the letters a to z of a kind's title.
    bool EmGeracao2009Sim = false;
    int ModoEnvioSim = 0;
    QString TipoConsultaSim;
    int ModoSuporteSim = 0;
    QString PastaAlternativaSim;
    QString FonteRecursoAtual;

    // Reads of a table that a run's writers share (LeituraPartilhadaSim), by
    // the table, statement and values read; the run drops them when it ends.
    struct LeituraPartilhada {
        QString marca;          // MarcaTabelaSim when it was read
        qint64 transacao = 0;   // the transaction it was read in
        std::shared_ptr<const void> dados;
    };
    std::map<QString, LeituraPartilhada> LeiturasPartilhadasSim;
    // Where the run's writers count their rows meanwhile (none: on their own connection).
    std::shared_ptr<ContagemParalelaSim> ContagensSim;
    // Where a writer's source rows are read while it stores them (none: on its own connection).
    std::shared_ptr<ContagemParalelaSim> OrigensSim;
    // Where a writer's reads asked for ahead also go, while the counting
    // connection has more of them waiting (none: all on that one).
    std::shared_ptr<ContagemParalelaSim> LeiturasSim;
    // Where the sources of the order's next writers are read ahead (none: at their turn).
    std::shared_ptr<AdiantamentoOrigensSim> OrigensAdiantadasSim;
    // The checker's sections the run reads while its last writers run, for
    // the checker to write at their turns (none: each read at its turn).
    std::shared_ptr<LeiturasPreviasVerificacaoSim> LeiturasPreviasSim;
    // The transaction whose monitoring snapshot gave a table mark (one per transaction).
    qint64 TransacaoMarcaSim = -1;
    QString CodigoFonteAtual;

    // --- kept by the runs -------------------------------------------------
    int GeracaoIniciada = 0;
    int MostraErroImediato = 0;
    int ModoBalanceteSim = 0;
    bool GravouPastaAlternativa = false;
    int GovernoCamaraSim = 0;
    int LinhaSim = 0;           // the LINHA of the run's findings
    int PassoSim = 0;           // finished writer steps behind ProgressBar2
    int ContadorRegistrosSim = 0;   // the window's row counter (source rows of the writers)
    int LinhasEscritorSim = 0;      // the lines of the latest record writer's file
    QString MarcaCreditoEspecial;

    // --- the writers' line list and the counters --------------------------
    platform::AnsiLines LinhasArquivoSim;
    int QuantidadeErrosSim = 0;
    int QuantidadeAvisosSim = 0;
    int ItensVerificadosSim = 0;   // the checker's items counter (Edit5)

    // --- what the window observes ------------------------------------------
    std::function<void(int erros, int avisos)> aoMudarContadores;
    std::function<void(const QString &texto)> mostraStatus;   // Label3
    std::function<void(const QString &passo)> mostraPasso;    // Label4
    std::function<void(int porcento)> mostraProgressoItens;   // ProgressBar1
    std::function<void(int porcento)> mostraProgressoGeral;   // ProgressBar2
    std::function<void(const QString &texto)> mostraTitulo;   // the window's caption
    std::function<void(const QString &texto)> mostraItens;    // Edit5
    std::function<void(const QString &texto)> mostraDado;     // Edit6
    std::function<void()> processaEventos;
    // The window's stops: the shared error report with its Tag (drawing locked
    // meanwhile) and the exit button ("Sair") enabled again.
    std::function<void(int tag)> mostraRelatorioErros;
    std::function<void()> habilitaSair;
    // While a run holds the competence's in-progress mark: called before each
    // writer commits and before each step, in the writer's transaction when
    // one is open; throws MarcaAssumidaSim when another run took the mark over.
    std::function<void(platform::Database &)> confereMarca;
    AcessoSim acesso = AcessoSimAtual();

    // The governo of the register rows: the window's in the per-governo window, none in the other.
    std::optional<int> governoRegistro() const
    {
        return PorGoverno ? std::optional<int>(GovernoAtual) : std::nullopt;
    }
    // Year and month of the competence (characters 3-6 and 1-2 of MMYYYY).
    QString anoCompetencia() const { return Competencia.mid(2, 4); }
    QString mesCompetencia() const { return Competencia.left(2); }

    void zeraContadores(bool avisosTambem = true);
    void contadoresMudaram() const;
    void status(const QString &texto) const;
    // Label3 and Label4 of a writer's step.
    void etapa(const QString &titulo, const QString &passo) const
    {
        status(titulo);
        if (mostraPasso)
            mostraPasso(passo);
    }
    // ProgressBar1 over a writer's rows.
    void progressoItens(int feitos, int total) const
    {
        if (mostraProgressoItens)
            mostraProgressoItens(total > 0 ? feitos * 100 / total : 0);
    }
    // One more finished step: ProgressBar2 at PassoSim x 100 / divisor (left
    // as it is for a divisor of 0).
    void avancaPasso(int divisor = 57)
    {
        ++PassoSim;
        if (mostraProgressoGeral && divisor > 0)
            mostraProgressoGeral(divisor > 0 ? PassoSim * 100 / divisor : 0);
    }
    void eventos() const;
    bool temDireito(const QString &direito) const;
    void registraLog(const QString &acao, const QString &detalhe) const;
};
