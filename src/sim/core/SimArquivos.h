#pragma once
// The frame every SIM record writer stands on: the line of a record, the file
// name of a kind, the file register SIM_ARQUIVOS and the error log SIM_ERROS.
#include "platform/Achados.h"
#include "platform/Currency.h"
#include "platform/LinhaRegistro.h"
#include "sim/core/SimContexto.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Database;
class Query;
}

// --- Lines ------------------------------------------------------------------

// "1234567.80": the money element of a line.
QString ValorSim(const Currency &valor);
// "1.234.567,80", or empty for exactly 0: the amounts of SIM_ARQUIVOS.
QString SomatorioSim(const Currency &valor);

// --- File names -------------------------------------------------------------

// <KK><YYYY><MM>.<EXT>, the year and month taken from the competence MMYYYY.
QString NomeArquivoSim(const QString &prefixo, const QString &competencia, const QString &extensao);
// The yearly budget submission's file: month 01 (00 for the 2009 submission).
QString NomeArquivoOrcamentoSim(const QString &prefixo, int exercicio, const QString &extensao,
                                const QString &mes = QStringLiteral("01"));
// <KK><YYYY>.PCG of the annual government accounts.
QString NomeArquivoPcg(const QString &prefixo, int exercicio);

// --- Register and error log ------------------------------------------------

// Saves the context's line list to PastaSaida/arquivo when linhas > 0 and
// registers the file (always) in SIM_ARQUIVOS. governo is the per-governo
// window's GOVERNO (std::nullopt in the window before 2023). Throws FileError
// (nothing registered) or DatabaseError.
// The register row of GravaArquivoSim alone, without a file: a file read back
// into the history (the imports). MESANO as given; no GOVERNO unless given.
void RegistraArquivoSim(platform::Database &db, const QString &mesAno, const QString &codArq, const QString &arquivo,
                        const QString &nome, const QString &bloco, const QString &ordem, int linhas,
                        const Currency &somatorio, std::optional<int> governo = std::nullopt);

void GravaArquivoSim(SimContexto &ctx, platform::Database &db, const QString &codArq, const QString &arquivo,
                     const QString &nome, const QString &bloco, const QString &ordem, int linhas,
                     std::optional<int> governo, const Currency &somatorio, bool nomeSoAZ = false);
// The text with its letters a to z made capitals, any other character as it is.
QString MaiusculasAZSim(const QString &texto);

// Removes the register rows of a file that GravaArquivoSim would insert now:
// its code and file name under the same MESANO and governo (the rows
// without governo in the window before 2023).
void RemoveRegistroArquivoSim(const SimContexto &ctx, platform::Database &db, const QString &codArq,
                              const QString &arquivo, std::optional<int> governo);

// The same, with the accounting side's totals of the comparing writers.
void GravaArquivoSimComTotais(SimContexto &ctx, platform::Database &db, const QString &codArq,
                              const QString &arquivo, const QString &nome, const QString &bloco,
                              const QString &ordem, int linhas, std::optional<int> governo,
                              const Currency &somatorio, const Currency &somaVarneo, const Currency &totSim,
                              const Currency &totVarneo);

// The SIM_ERROS row alone, with the column cuts; a null OCORRENCIA3 stays
// null. Counts nothing (GravaErroSim counts). governo: the run the finding
// belongs to (none for the findings of every run).
void InsereErroSim(platform::Database &db, const QVariant &ocorrencia3, const QString &tabela, const QString &relacao,
                   const QString &campo, const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2,
                   int linha, std::optional<int> governo = std::nullopt);

// The SIM's findings through one statement prepared once (InsercaoAchados):
// for a writer or a check that logs findings row by row.
class InsercaoErrosSim : public InsercaoAchados {
public:
    using InsercaoAchados::InsercaoAchados;
    // GravaErroSim through this statement.
    void grava(SimContexto &ctx, const QString &ocorrencia3, const QString &tabela, const QString &relacao,
               const QString &campo, const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2,
               int linha);
};

// Logs one finding (texts cut to their columns) under the context's governo
// (per-governo window) and advances the error counter when ocorrencia3 is
// exactly "Erro", else the warning counter.
void GravaErroSim(SimContexto &ctx, platform::Database &db, const QString &ocorrencia3, const QString &tabela,
                  const QString &relacao, const QString &campo, const QString &erro, const QString &ocorrencia1,
                  const QString &ocorrencia2, int linha);

// One finding for SIM_ERROS, in the columns of GravaErroSim (writers, checks and runs).
struct AchadoSim {
    QString ocorrencia3;   // OcorrenciaErro or OcorrenciaAviso
    QString tabela;
    QString relacao;
    QString campo;
    QString erro;
    QString ocorrencia1;
    QString ocorrencia2;
    std::optional<int> linha;   // the context's LinhaSim when absent
};

// The findings of a governo's run: its own and those of no governo. Several
// governos run at once on one database; each empties and tests only these.
// The condition reads the parameter :PGOV.
inline const QString ErrosDoGovernoSql = QStringLiteral("(GOVERNO = :PGOV OR GOVERNO IS NULL)");

// Empties the SIM findings a governo's work owns (ErrosDoGovernoSql), or every
// SIM finding when there is no governo (the window of the whole entity);
// condicao narrows it further. Returns the rows deleted.
int ApagaErrosGovernoSim(platform::Database &db, std::optional<int> governo, const QString &condicao = {});

inline const QString OcorrenciaErro = QStringLiteral("Erro");
inline const QString OcorrenciaAviso = QStringLiteral("Aviso");

// --- The writer frame -------------------------------------------------------

// CODARQ of a control-total row: an empty text, never null, so that every
// comparison of CODARQ sees it.
inline const QString CodigoLinhaTotalSim = QStringLiteral("");

// A record kind as its writer registers it.
struct TipoArquivoSim {
    QString codigo;     // "103"
    QString prefixo;    // "OR"
    QString extensao;   // "BAS"
    QString nome;       // "ORGAOS" (upper-cased when registered)
    QString bloco;      // "A"
    QString ordem;      // "1"
    // Only the letters a to z are upper-cased in the register (accented
    // letters keep their case), as the 2009 layout's window registers.
    bool nomeSoAZ = false;
};

// One writer's run over one kind: starts the context's new line list, builds
// lines that begin with the kind's code and the municipality, logs findings
// under the kind and registers the file with the window's governo.
class EscritorArquivoSim {
public:
    EscritorArquivoSim(SimContexto &ctx, platform::Database &db, TipoArquivoSim tipo);

    const TipoArquivoSim &tipo() const { return m_tipo; }
    SimContexto &contexto() { return m_ctx; }
    platform::Database &banco() { return m_db; }

    // "<codigo>","<municipio>"
    LinhaRegistroSim novaLinha() const;
    void adiciona(const QString &linha);
    void adiciona(const LinhaRegistroSim &linha);
    int linhas() const { return int(m_ctx.LinhasArquivoSim.size()); }
    // <KK><YYYY><MM>.<EXT> of the context's competence.
    QString nomeArquivo() const;

    void erro(const QString &tabela, const QString &relacao, const QString &campo, const QString &mensagem,
              const QString &ocorrencia1, const QString &ocorrencia2, int linha);
    void aviso(const QString &tabela, const QString &relacao, const QString &campo, const QString &mensagem,
               const QString &ocorrencia1, const QString &ocorrencia2, int linha);
    // A finding of any severity (GravaErroSim through the writer's one statement).
    void achado(const QString &ocorrencia3, const QString &tabela, const QString &relacao, const QString &campo,
                const QString &mensagem, const QString &ocorrencia1, const QString &ocorrencia2, int linha);
    // Findings held back (logged later by gravaRetidos, in order, or dropped by
    // descartaRetidos) or passed over, instead of logged as they come.
    enum class DestinoAchados { Grava, Retem, Descarta };
    void destinoAchados(DestinoAchados destino) { m_destino = destino; }
    void gravaRetidos();
    void descartaRetidos() { m_retidos.clear(); }

    // Saves and registers the file with the list's line count.
    void grava(const Currency &somatorio = {});
    // The same only when at least one line was built; true when it did.
    bool gravaSeHouverLinhas(const Currency &somatorio = {});
    void gravaComTotais(const Currency &somatorio, const Currency &somaVarneo, const Currency &totSim,
                        const Currency &totVarneo);
    // A control-total row: empty code, file and title, no lines.
    void gravaTotal(const QString &bloco, const QString &ordem, const Currency &total);
    void gravaTotalComTotais(const QString &bloco, const QString &ordem, const Currency &total,
                             const Currency &somaVarneo, const Currency &totSim, const Currency &totVarneo);

private:
    SimContexto &m_ctx;
    platform::Database &m_db;
    TipoArquivoSim m_tipo;
    InsercaoErrosSim m_erros;
    DestinoAchados m_destino = DestinoAchados::Grava;
    std::vector<AchadoSim> m_retidos;
};
