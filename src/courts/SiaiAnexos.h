#pragma once
// The SIAI bimonthly annexes: the run's context, the one annex frame (header,
// numbered lines, trailer, saving, progress, findings), the run as a step
// table over the writers registered by button name, and annex 26.
#include "courts/LinhaFixa.h"
#include "platform/AnsiText.h"
#include "platform/Currency.h"
#include "platform/Database.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QTime>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class InsercaoAchados;

namespace courts {

struct ExecucaoDotacoesSiai;
struct LiquidacoesSiai;

// The module of the SIAI rows of SIM_ERROS.
inline const QString ModuloSiai = QStringLiteral("SIAI");

// The window's state as the run and the writers read it, one field per
// meaning (the other share of the annexes names some of them apart:
// CodigoUnidadeGestora, PeriodoBimestre, DataInicialBimestre,
// DataFinalBimestre, CodigoTipoEntidade, CidadeEntidade, LinhasAnexo,
// SequencialLinha).
struct ContextoSiai {
    // Chosen on the window.
    int Exercicio = 0;                 // SpinEdit1
    int Bimestre = 0;                  // ComboBox1's item from 1; 0 when none
    QString DataGeracao;               // MaskEdit1, "dd/mm/yyyy"
    bool Reenvio = false;              // CheckBox1
    QString CodigoTcm;                 // Edit1, the managing unit's court code
    QString NomeUnidadeGestora;        // Edit6
    QString PastaSaida;                // Edit2, as shown
    int UnidadeGestoraSiai = 0;        // CodigoUnidadeGestora: UNICOD of the chosen unit

    // Set on leaving the bimester list and by the run.
    QString CompetenciaBimestre;       // PeriodoBimestre: year, "0", bimester
    QDate InicioBimestre;              // DataInicialBimestre
    QDate FimBimestre;                 // DataFinalBimestre
    int MesFinalBimestre = 0;

    // From the entity at window creation.
    QString TipoEntidadeSiai;          // CodigoTipoEntidade: "1", "2" or "5"
    QString MunicipioEntidade;         // CidadeEntidade
    QString CnpjEntidade;
    QString UfEntidade;

    // Left by annex 3 for annex 15.
    Currency RclDozeMeses;
    // The appropriations' execution that annex 1 reads and annex 2 takes
    // again; each run clears it.
    std::shared_ptr<const ExecucaoDotacoesSiai> execucaoDotacoes;
    // The bimester's liquidations by their commitments' columns, read once for
    // annexes 1, 11 and 15; each run clears it.
    std::shared_ptr<const LiquidacoesSiai> liquidacoes;

    // The writer's working state.
    platform::AnsiLines ArquivoSiai;   // LinhasAnexo
    int RegistroAtualSiai = 0;
    int SequenciaLinhaSiai = 0;        // SequencialLinha
    int TotalRegistrosSiai = 0;

    // The findings' statement, prepared once per run.
    std::shared_ptr<InsercaoAchados> insercaoErros;

    // The header's time of day (tests fix it).
    std::function<QTime()> relogio;
    // What the window shows; each may be empty.
    std::function<void(const QString &)> mostraEtapa;      // Label8
    std::function<void(const QString &)> mostraContagem;   // Label9
    std::function<void(int)> mostraProgressoAnexo;         // ProgressBar1
    std::function<void(int)> mostraProgressoGeral;         // ProgressBar2
    std::function<void()> processaEventos;

    QTime agora() const { return relogio ? relogio() : QTime::currentTime(); }
    void etapa(const QString &texto) const;
    void progressoAnexo(int porcento) const;
    void progressoGeral(int porcento) const;
    void eventos() const;
};

// The local folder of the folder box's text: the fixed "\quarvo\SIAI" under
// the drive root (its code kept as typed), other Windows paths mapped the
// same way, a local path as it is.
QString PastaLocalSiai(const QString &pasta);
// "\quarvo\SIAI\" and the court code: the folder box after a unit or a code.
QString PastaPadraoSiai(const QString &codigoTcm);

// CompetenciaBimestre of a year and a bimester (0: none, giving "00").
QString CompetenciaSiai(int exercicio, int bimestre);
// Sets the bimester's first and last days and last month from the year and
// the bimester (1 to 6), and the competence that dates its rows; a bimester
// out of 1-6 leaves them as they were.
void DefineBimestreSiai(ContextoSiai &ctx);

// A finding of a SIAI writer (OCORRENCIA3 "Erro", MODULO 'SIAI'), the texts
// cut to their columns, LINHA the writer's row count.
void GravaErroSiai(ContextoSiai &ctx, platform::Database &db, const QString &tabela, const QString &relacao,
                   const QString &campo, const QString &erro, const QString &ocorrencia1,
                   const QString &ocorrencia2);

// The liquidations dated up to the bimester's last day, summed per group of
// their commitment's appropriation, subfunction, nature and fund mark, each
// as stored (texts that differ in trailing blanks apart): in the bimester and
// to date.
struct LiquidacaoAgrupadaSiai {
    QVariant dotacao;     // EMPDOTACAO
    QVariant subfuncao;   // EMPSUBFUNCAO
    QVariant natureza;    // EMPNATUREZA
    QVariant fundeb;      // EMPFUNDEB
    Currency bimestre, ano;
};
struct LiquidacoesSiai {
    QDate inicio, fim;
    std::vector<LiquidacaoAgrupadaSiai> grupos;
};
// The groups of the context's bimester, read on first use in the run.
const std::vector<LiquidacaoAgrupadaSiai> &LiquidacoesDoBimestreSiai(ContextoSiai &ctx, platform::Database &db);

// --- The annex frame ---------------------------------------------------------

// What a writer's frame needs of its annex.
struct AnexoSiai {
    QString etapa;       // Label8
    QString contagem;    // Label9 ("11 de 14:")
    QString literal;     // the header's first 11 characters ("0ANEXO26   ")
    QString arquivo;     // the file name in the output folder
    // Blanks after the header's 140 characters before its line number 1;
    // negative for the annexes whose header ends at 140.
    int brancosCabecalho = -1;
    // The trailer: "9" alone, or "9", blanks and the line number as long as
    // the header's own width (a longer code or name lengthens the header only).
    bool rodapeNumerado = false;
};

// The header line of the annex (the time taken now).
QString CabecalhoSiai(const ContextoSiai &ctx, const AnexoSiai &anexo);

// --- The statements' rows ------------------------------------------------------

// A value column of a statement row (width 14): an amount in cents with its
// "-" first, or a fixed text zero-filled the same way ("20" gives 00000000000020).
CampoFixo ValorSiai(const Currency &valor);
CampoFixo TextoValorSiai(const QString &texto);
// A statement row: "1 ", the row number left-aligned in 9, the value columns,
// then the blanks and the running number when the annex numbers its lines
// (numero < 0: none).
QString LinhaDemonstrativoSiai(int linha, const std::vector<CampoFixo> &valores, int brancos = 0,
                               int numero = -1);
// parte over todo times 100, four decimals with a half to the even
// neighbour; 0 when todo is zero, the sign kept otherwise.
Currency PercentualSiai(const Currency &parte, const Currency &todo);

// The value of a column of the row, or of a name the writer gives.
QVariant ValorDaLinhaSiai(const platform::Query &q, const QString &fonte,
                          const QHash<QString, QVariant> &proprios = {});

// The frame of one writer: the labels, the counters and a new list, the
// header; then the writer's lines one by one; then the trailer and the file.
class EscritaAnexoSiai {
public:
    EscritaAnexoSiai(ContextoSiai &ctx, const AnexoSiai &anexo);
    // The scale of the per-row bar (0: not counted; the bar then stays full).
    void total(int registros);
    // Before a row: the row count and the bar.
    void registro();
    // A detail line; pending window messages run after it.
    void linha(const QString &texto);
    // One section of detail lines: its step text, the count of its rows as
    // the bar's scale (none when the annex does not count them), then a line
    // per row of the selection in its order.
    void secao(platform::Database &db, const QString &etapa, const QString &contagem, const QString &selecao,
               const platform::Params &parametros, const std::function<QString(const platform::Query &)> &linha);
    // The trailer, then the file written whole under the output folder.
    // Throws FileError.
    void conclui();
    // No file this run: an earlier file of the annex is removed, so the
    // folder never offers another period's as this one's. Throws FileError.
    void descarta();
    int tamanhoCabecalho() const { return m_tamanhoCabecalho; }

private:
    QString caminho() const;

    ContextoSiai &m_ctx;
    const AnexoSiai &m_anexo;
    int m_tamanhoCabecalho = 0;
};

// --- The run -------------------------------------------------------------------

// A writer: works on the context only.
using EscritorSiai = std::function<void(ContextoSiai &ctx, platform::Database &db)>;

// Writers by button name ("CC26").
class RegistroEscritoresSiai {
public:
    void registra(const QString &botao, EscritorSiai escritor);
    const EscritorSiai *procura(const QString &botao) const;

private:
    std::map<QString, EscritorSiai> m_escritores;
};

// The writers of the program: the ones built so far register here.
RegistroEscritoresSiai &EscritoresSiai();

// One step of the run: the button, whether only a prefeitura (type "1") runs
// it, and the overall bar after it (also when skipped).
struct PassoSiai {
    QString botao;
    bool soPrefeitura = false;
    int posicao = 0;
};
const std::vector<PassoSiai> &PassosSiai();

// How the run ended.
enum class FimSiai {
    CodigoInvalido,   // "Código da Entidade inválido ": nothing done
    Concluida,        // every step ran and the final message was shown
};

// The run of "Gerar" (an error of a step ends it with the exception, what
// was written until then kept). relatorioErros opens the findings report; it
// runs when an "Erro" of the SIAI is left.
FimSiai GeraSiai(ContextoSiai &ctx, platform::Database &db, const RegistroEscritoresSiai &escritores,
                 const std::function<void()> &relatorioErros);

// --- Annex 26 ------------------------------------------------------------------

extern const AnexoSiai Anexo26;
// The detail line of one account: bank, agency, account, budget unit (its
// first 50 characters) and municipality.
QString LinhaAnexo26(const QVariant &banco, const QVariant &agencia, const QVariant &conta,
                     const QString &unidade, const QString &municipio);
// CC26: "ANEXO26.TXT", the bank accounts of the managing unit's budget units.
void CC26Click(ContextoSiai &ctx, platform::Database &db);

}
