#pragma once
// The procurement block of the monthly SIM (.LCO files) and the partnership
// files its writers also write (.OSC): the writers' families by layout era,
// the register values and step texts of every file, the send types that split
// a kind's staged rows between the two blocks, the governo condition of each
// kind, the partnership pass, the older window's order of the writers by year
// and the procurement-only command "SIM - bloco LCO".
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/OrdemEscritoresSim.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The layout a writer is described for: the 2010 writers of the older window
// (CL503...), the later ones (CL2011...) of the older window and their
// per-governo copies.
// Gerador: the stand-alone procurement generator's (no governo, no send
// type, no partnership pass; its files are written by its own file step).
// Layout2009: the 2009 monthly run's writers (CL503_2009...): no send type,
// tables without the record code, the register's title a to z upper-cased.
// Auditoria2009: the same kinds in the 2009 audit resend: TPENVIO "A" staged
// last and read back, every tender modality above 0.
// Auditoria2010, AuditoriaPosterior: the 2010 audit resend's two versions of
// those kinds (exercise "2010", any other): the tender (501) and item (506)
// lines of the 2010 layout, the tender's filing date as the opening date, the
// later version with the reference month last on every line.
enum class EraLicitacaoSim {
    Layout2010,
    Posterior,
    PorGoverno,
    Gerador,
    Layout2009,
    Auditoria2009,
    Auditoria2010,
    AuditoriaPosterior
};

// The 2009 kinds' writers (their files, register rows and steps), monthly or audit.
inline bool Layout2009LicitacaoSim(EraLicitacaoSim era)
{
    return era == EraLicitacaoSim::Layout2009 || era == EraLicitacaoSim::Auditoria2009
        || era == EraLicitacaoSim::Auditoria2010 || era == EraLicitacaoSim::AuditoriaPosterior;
}
// Either version of the 2010 audit resend.
inline bool Auditoria2010LicitacaoSim(EraLicitacaoSim era)
{
    return era == EraLicitacaoSim::Auditoria2010 || era == EraLicitacaoSim::AuditoriaPosterior;
}
// Any audit resend.
inline bool AuditoriaLicitacaoSim(EraLicitacaoSim era)
{
    return era == EraLicitacaoSim::Auditoria2009 || Auditoria2010LicitacaoSim(era);
}
// The tender modalities a 2009 kind selects: 1 to 6 monthly and in the 2010
// audit's later version, any above 0 in the 2009 audit, 1 to 8 in the 2010 one.
QString Modalidades2009LicitacaoSim(EraLicitacaoSim era);
// The year a 2009 kind of bidders or appropriations selects: 2009 monthly,
// 2010 in the 2010 audit's version of that exercise, else the competence's.
QString AnoFixoLicitacaoSim(EraLicitacaoSim era, const SimContexto &ctx);
// The tender's opening date repeated by the publications, bidders, items and
// appropriations (the staged column named): the tender date in the 2009
// layout, else the filing date; the 2010 audit's version of that exercise
// takes the tender date where there is no filing date.
ElementoSim AberturaLicitacaoSim(const QString &coluna, EraLicitacaoSim era);
// Puts the element in place of the one of its column.
void TrocaElementoLicitacaoSim(std::vector<ElementoSim> &elementos, ElementoSim elemento);

// The later-layout era of the context's window.
EraLicitacaoSim EraLicitacaoSimDe(const SimContexto &ctx);

// Send types (TPENVIO) of the procurement kinds.
namespace EnvioLicitacaoSim {
inline const QString Licitacao = QStringLiteral("M");      // the kind's .LCO file
inline const QString ForaDoSim = QStringLiteral("N");      // staged, never written
inline const QString Parceria = QStringLiteral("O");       // the kind's .OSC file
inline const QString Comissao = QStringLiteral("0");       // a partnership commission: the CC .OSC file
} // namespace EnvioLicitacaoSim

// How the per-governo writer of a kind restricts its source to GovernoAtual.
enum class GovernoLicitacaoSim {
    Dotacao,     // an appropriation of a budget unit of the governo (LI)
    Processo,    // LICGOVERNO of the process (PE, LT, TL, DL)
    Comissao,    // COLGOVERNO of the commission (CL, MC)
    Contrato,    // the contract's organ and unit are a budget unit of the governo (CO, CT, PS)
};

// One file of a procurement writer, as it registers it and shows its step.
struct ArquivoLicitacaoSim {
    QString botao;        // the writer's button ("CL2011")
    QString codigo;       // CODARQ ("503"; the partnership files of LI and PE keep the procurement code)
    QString letras;       // the file's letters ("CL", "CC")
    QString extensao;     // "LCO" or "OSC"
    QString nome;         // NOME as passed (upper-cased when registered)
    QString bloco;
    QString ordem;
    QString titulo;       // Label3 (empty for a partnership file: the writer's stays)
    QString passo;        // Label4
};

// The register and step values of every procurement file, writer by writer.
const std::vector<ArquivoLicitacaoSim> &ArquivosLicitacaoSim();
// The row of a writer's file (letters "" gives its first file); throws
// std::invalid_argument for a file the block does not have.
const ArquivoLicitacaoSim &ArquivoLicitacaoSimDe(const QString &botao, const QString &letras = QString());

// The governo condition of a kind by its procurement code ("501" ... "537").
GovernoLicitacaoSim GovernoLicitacaoSimDe(const QString &codigo);
// The SQL condition that keeps the rows of GovernoAtual (bound as :PGOV),
// over the source's alias of the kind's table (the commission, the process
// or the contract).
QString CondicaoGovernoLicitacaoSim(GovernoLicitacaoSim governo, const QString &alias);

// The tender line's (501) columns after its code and municipality, up to the
// managing organ; the reference date follows them from 2011.
const std::vector<std::pair<const char *, FormaLinhaSim>> &ColunasLinhaLicitacaoSim();
// The same columns as read elements of the frame.
std::vector<ElementoSim> ElementosLinhaLicitacaoSim();

// The description of a procurement writer's first file with the family's
// settings: file, register values, step, history table SIM_<KK><code>, its
// competence column, the read-back send type ("M" but in the 2010 layout and
// for CT), the governo of the per-governo copy, the read-back counter (100) and
// the output folder as destination. The kind adds its source, elements and
// rules; tabela names the history table when it is not the file's own.
DescricaoRegistroSim DescricaoRegistroLicitacaoSim(const QString &botao, EraLicitacaoSim era);

// The partnership pass of a writer: the rows it staged with the partnership
// send type, read back (competence and, per governo, governo) into their own
// line list, lines starting with codigoLinha, registered as the file of those
// letters of the writer's button; one more step. Nothing is staged by it.
// The line has the writer's fields, or, when campos is given, those staged
// columns in that order.
struct CampoLinhaSim {
    QString coluna;
    FormaLinhaSim forma = FormaLinhaSim::Texto;
};
DescricaoRegistroSim PassagemParceriaSim(const DescricaoRegistroSim &principal, const QString &botao,
                                         const QString &letras, const QString &codigoLinha, const QString &envio,
                                         const std::vector<CampoLinhaSim> &campos = {});

// The GOVERNO column of the per-governo copy, last of the kind's staged row.
void AcrescentaGovernoLicitacaoSim(DescricaoRegistroSim &d, EraLicitacaoSim era);

// A writer: its procurement file and, from the 2011 layout, its partnership pass.
struct DescricoesLicitacaoSim {
    DescricaoRegistroSim licitacao;
    std::optional<DescricaoRegistroSim> parceria;
};

// The audit's send type on a 2009 kind's staged rows and read-back (nothing
// for another era); the 2010 audit's later version stages the reference month
// <KK>_DATA_REFERENCIA before it, last on the line.
void EnvioAuditoriaLicitacaoSim(DescricoesLicitacaoSim &d, EraLicitacaoSim era);

// Runs a writer's file and then, when it has one, its partnership pass.
void ExecutaLicitacaoSim(const DescricoesLicitacaoSim &descricoes, SimContexto &ctx, platform::Database &db);

// "0" in front of a code below 10 ("7" gives "07"); other codes as they are.
QString SequenciaComZeroSim(qint64 codigo);

// The condition that a date column falls in the competence's month and year
// (parameters :MES and :ANO, from MesAnoLicitacaoSim).
QString NoMesLicitacaoSim(const QString &coluna);
platform::Params MesAnoLicitacaoSim(const SimContexto &ctx);
// The same from January to the competence's month of its year.
QString AteOMesLicitacaoSim(const QString &coluna);
// The telephone of a person of the later layouts: the first 11 characters as
// stored, left-filled with "0" to 11; the entity's when it holds no digit.
QString FoneLicitacaoSim(const QString &telefone, const QString &foneEntidade);

// The later layouts' dates of a process (alias of LICITACAO): LICDATA or
// LICDATASIM in the competence's month and year.
QString DatasProcessoLicitacaoSim(const QString &alias);
// A process (alias of LICITACAO) dated in the competence's month and year, or
// one sent whatever its date (LICPARTICIPASIM 3).
QString DataOuEnvioContinuoLicitacaoSim(const QString &alias);
// Per governo: the kind's governo condition added to a source, :PGOV bound.
void GovernoLicitacaoSimEm(ConsultaSim &consulta, const SimContexto &ctx, EraLicitacaoSim era,
                           GovernoLicitacaoSim governo, const QString &alias);

// The finding of a refused staging insert of a procurement kind.
struct RecusaLicitacaoSim {
    QString tabela;
    QString relacao;               // of the primary-key warning and of any other refusal
    QString relacaoEstrangeira{};    // a foreign-key finding's; empty: handled as any other refusal
    QString textoEstrangeira{};
    QString textoPrimaria = QStringLiteral("Registro já Existe no Banco");
    bool chavesEmSilencio = false; // a foreign or primary key refusal gives no finding
    bool primariaEmSilencio = false;
};
std::optional<AchadoSim> AchadoRecusaLicitacaoSim(const RecusaLicitacaoSim &recusa, const QString &textoBanco,
                                                  const QString &ocorrencia1, const QString &ocorrencia2,
                                                  std::optional<int> linha = std::nullopt);

// A partnership pass's process as staged in LI: the condition that a row of
// SIM_LI501 has the number in colunaNumero (a column of the kind's table), and
// that row's column: the competence's of the window's governo first, else the
// latest (ties by governo and process date); null when there is none.
QString LicitacaoEnviadaSql(const QString &colunaNumero);
QVariant ColunaLicitacaoEnviadaSim(ExecucaoRegistroSim &e, const QVariant &numero, const QString &coluna);

// A text code compared as a number: its value, -1 when it is no whole number.
QString NumeroLicitacaoSql(const QString &coluna);

// --- Run order -------------------------------------------------------------------

// The procurement writers of the older window's monthly run, by where the run
// calls them.
struct OrdemLicitacaoAnteriorSim {
    QStringList aposTransferencias;   // after the agreements (802, 2010) or transfers (807) writer
    QStringList inicioGrupoSeguinte;  // first of the group that follows (DL2011 before 2015)
    QStringList aposObras;            // after the works writers 901-903 (from 2015)
};
// The year is the competence's, compared as text; entity type 5 (consortium)
// runs none of them, nor a year before 2010.
OrdemLicitacaoAnteriorSim OrdemLicitacaoSimAnterior(const QString &ano, int tipoEntidade);

// The writers of "SIM - bloco LCO", whatever the year.
QStringList OrdemBlocoLicitacaoSim();
// The procurement writers of the preview check (box "Licitações/Contratos/Parcerias").
QStringList OrdemPreviaLicitacaoSim();

// --- "SIM - bloco LCO" -----------------------------------------------------------

struct LigacoesBlocoLicitacaoSim {
    // The window's clearing of the competence (the per-governo one refuses a
    // locked competence with its message and a silent abort).
    std::function<void()> limpaCompetencia;
    // The shared error report, Tag 2.
    std::function<void()> relatorioErros;
    // The output folder in the file browser.
    std::function<void(const QString &pasta)> abrePasta;
    // The writers by button; EscritoresSim() when unset.
    const RegistroEscritoresSim *escritores = nullptr;
    // The window whose writers run.
    JanelaEscritorSim janela = JanelaSimPorGoverno;
};

// Empties SIM_ERROS, creates the output folder (and, for an entity type above
// 2, the additions folder), clears the competence and runs the block's
// writers; an "Erro" finding shows the error report and ends silently, else
// the success message and the folder. A writer's stop ends it where it happens.
void GeraBlocoLicitacaoSim(SimContexto &ctx, platform::Database &db, const LigacoesBlocoLicitacaoSim &ligacoes);

// "Sim Gerado com Sucesso! Arquivos salvos na Pasta " + the folder.
QString MensagemBlocoLicitacaoSim(const QString &pasta);

// The history export's line of a procurement kind ("503" ... "513") over the
// kind's history table, by the window's exercise as text: one layout each,
// but 501 and 506 ("2009", "2010", from "2011"). Every send type stored for
// the competence goes out; nothing is registered. Throws
// std::invalid_argument for another code.
DescricaoRegistroSim HistoricoLicitacaoSim(const QString &codigo, const SimContexto &ctx);
// Whether the kind has a layout for the exercise (501 and 506 before "2011"
// only for "2009" and "2010").
bool TemHistoricoLicitacaoSim(const QString &codigo, const SimContexto &ctx);
