#pragma once
// The yearly SIM budget submission ("Gerar Orçamento") and its deletion
// ("Excluir Orçamento"): the budget of the exercise checked, staged in the
// history tables of kinds 200 to 205 (organs and units with them) and written
// as the files <KK><YYYY>01.ORC / .BAS; the year's budget-sent row once the
// user locks it.
#include "platform/Currency.h"
#include "sim/core/SimContexto.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace platform {
class Database;
}
struct DescricaoRegistroSim;
struct TipoArquivoSim;

// What the submission asks of its window.
struct LigacoesOrcamentoSim {
    // The delivery archive of the budget files (the hidden "bkp" button).
    std::function<void(const SimContexto &)> empacota;
    // The error report (the findings report, item 0, Tag 1).
    std::function<void()> abreRelatorioErros;
    // Shows the output folder once the budget is locked.
    std::function<void(const QString &pasta)> abrePasta;
    // Focus on the municipality code (Edit1).
    std::function<void()> focaMunicipio;
    // Button44 ("Sair" of the budget panel).
    std::function<void(bool habilitado)> habilitaSair;
    // Button3 ("Simula SIM"), Button4 ("Rel. Conferência"), Button10 ("Apagar Competência").
    std::function<void(bool simula, bool conferencia, bool apaga)> habilitaBotoes;
    // The appropriation handled by the element step (Edit6).
    std::function<void(const QString &reduzido)> mostraDotacao;
    // The error window at once, modally, after an item that produced
    // findings (Tag 1); the run goes on when it is closed.
    std::function<void()> abreErrosDoItem;
};

inline const QString MensagemOrcamentoBloqueado =
    QStringLiteral("Sim MENSAL já gerado e o sistema encontra-se bloqueado para nova geração do ORÇAMENTO!");

// Amounts of the DE, PA and EP lines: the exact number of cents with a point
// before the last two digits (1234.5 gives 1234.50, 0.05 gives 0.05).
QString ValorCentavosOrcamentoSim(const Currency &valor);

// The budget law's lines rewritten from the history: every row of SIM_DO200,
// whatever its competence, as the submission writes them.
DescricaoRegistroSim HistoricoLeiOrcamentoDO200();

// The first locked monthly competence of the year (MM/YYYY): a FERIADO closing
// row (FERTIPO 99, FERSITUACAO "2") dated in the year or a locked "000" mark
// of SIM_ARQUIVOS of the year; with qualquerAno a mark of any year counts.
std::optional<QString> CompetenciaBloqueadaOrcamentoSim(platform::Database &db, const QString &ano,
                                                        bool qualquerAno = false);

// One run of the submission over the window's context (municipality code,
// output folder, competence "00"+year or MMYYYY, exercise, entity type).
class GeracaoOrcamentoSim {
public:
    GeracaoOrcamentoSim(SimContexto &ctx, platform::Database &db, LigacoesOrcamentoSim ligacoes = {});

    // The whole run (Button22Click). A refusal shows its message and ends
    // with a silent abort; what was written until then stays.
    void executa();

    // The consistency checks of a prefeitura's budget; sets and returns the
    // expense total.
    Currency verifica();

    // The eight record steps, in their run order.
    void passoLei();               // DO, kind 200
    void passoOrgaos();            // OR, kind 103
    void passoUnidades();          // UO, kind 104
    void passoReceita();           // RE, kind 201
    void passoDespesaCategoria();  // DE, kind 202
    void passoProgramas();         // PG, kind 205
    void passoProjetos();          // PA, kind 203
    void passoElementos();         // EP, kind 204

    // Empties the register, the budget kinds' history and the error log.
    void apagaOrcamento();

    int achados() const { return m_achados; }
    const Currency &despesaTotal() const { return m_despesa; }
    void defineDespesaTotal(const Currency &total) { m_despesa = total; }

    QString ano() const { return m_ctx.anoCompetencia(); }
    QString exercicio() const { return ano() + QStringLiteral("00"); }
    QString competencia() const { return QStringLiteral("00") + ano(); }

private:
    [[noreturn]] void para(const QString &mensagem);
    DescricaoRegistroSim descricao(const TipoArquivoSim &tipo, const QString &titulo, const QString &passo,
                                   const QString &tabela);
    void retemComAchados(DescricaoRegistroSim &descricao);
    void fimDeEtapa();
    void verificaUnidadesPorTipo(const QString &tabela, int tipoPrefeitura, int tipoCamara, int linha);
    void achado(const QString &tabela, const QString &relacao, const QString &campo, int linha,
                const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2);
    // A finding that holds the expense files back.
    void achadoContado(const QString &tabela, const QString &relacao, const QString &campo, int linha,
                       const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2);
    void erro(const QString &tabela, const QString &relacao, const QString &campo, int linha, const QString &erro,
              const QString &ocorrencia1, const QString &ocorrencia2);
    void registra(const QString &arquivo, const QString &nome, int linhas, const Currency &somatorio = {});
    void alteracoesDeEstrutura();

    SimContexto &m_ctx;
    platform::Database &m_db;
    LigacoesOrcamentoSim m_ligacoes;
    int m_achados = 0;
    int m_etapas = 0;
    Currency m_despesa;
};

// Button22Click of the SIM windows.
void GeraOrcamentoSim(SimContexto &ctx, platform::Database &db, const LigacoesOrcamentoSim &ligacoes);

// The row of FERIADO type 97 that says the year's budget was sent or imported:
// every earlier one deleted, one written from inicio to fim. Runs in the
// caller's transaction.
void GravaBloqueioOrcamentoSim(platform::Database &db, const QDate &inicio, const QDate &fim);

// Button26Click: refuses while a competence is locked, asks, then empties the
// whole SIM history, the register and the error log.
void ExcluiOrcamentoSim(SimContexto &ctx, platform::Database &db);
// The same for the window before 2023 ("Excluir Orçamento" of TSIM): refused
// with MensagemOrcamentoBloqueado alone while any month of any year is closed,
// in progress or locked (a FERIADO row of type 99 with situation "2", of any
// date or origin, or a "000" row with ORDEM "S"); the deletions are one
// transaction, so a failure leaves the history as it was.
void ExcluiOrcamentoAntigoSim(SimContexto &ctx, platform::Database &db);

// The 2009 submission ("Gerar o S.I.M." of the window before 2023, competence
// "00"+year): refused with MensagemOrcamentoBloqueado while a month of the
// year is closed or locked; clears the budget competence alone, then, for
// the send type "Sim Orçamento" only (simOrcamento), checks the totals, asks
// before a second run, and writes kinds 103, 104, 201, 202, 205, 203 and 204 into
// their history tables and the files <KK><YYYY>00.BAS / .ORC with their
// register rows. Kinds 202 and 203 sum into and list the budget competence's
// rows only. Registry findings are logged and withhold every file from the
// step of the first one on; the history rows are written all the same.
void GeraOrcamento2009Sim(SimContexto &ctx, platform::Database &db, const LigacoesOrcamentoSim &ligacoes,
                          bool simOrcamento);

inline const QString MensagemRegeraOrcamento2009 = QStringLiteral("Já Gerado O SIM do Orçamento Gerar Novamente??");
