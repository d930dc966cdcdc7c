#pragma once
// The SAGRES export without its window: the run context and counters, the
// stored court code, the mapping check of the extra-budget accounts, the
// clearing of a competence, the one frame of every kind (stage the source
// rows, read the competence's rows back, build each line from the layout's
// widths, write the file whole) and the run as tables of button names.
//
// A kind is data on that frame: its place in the run as one row (LugarSagres),
// its source, columns and refusal (the refusal's texts from the source's
// fields: RecusaDosCamposSagres) and its checks as a table (`regras`). It may
// have a requirement the run checks before it clears anything (`requisito`),
// an order of its read-back (`ordem`, or its table's key: `ordemDaChave`) and
// further parts staged and written by the same writer (`partes`: a second
// source, a second table, a second file),
// a change of the run's counters before it stages (`inicio`), a rule that
// keeps a computed row out of the table (`aceita`), and a column may pass its
// staged value through a filter when the line is built
// (`CampoSagres::naLeitura`).
// A writer the frame cannot express is written by hand from the frame's
// public steps: EstagiaSagres, LinhasSagres, GravaArquivoSagres and the line
// helpers.
#include "courts/LinhaFixa.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class InsercaoAchados;

namespace courts {

// The module of the SAGRES rows of SIM_ERROS.
inline const QString ModuloSagres = QStringLiteral("SAGRES");

struct ContextoSagres {
    int Competencia = -1;        // ComboBox1's index: 0 "Loa", 1-12 the months, 13 "Fechamemento"
    QString Exercicio;           // SpinEdit1 as text
    QString MesAno;              // the competence's index in two digits and the exercise
    QString CodigoUnidadeTce;    // Edit1
    QString PastaSaida;          // Edit2 as shown
    int TipoEntidade = 0;        // ENTTIPO of ENTIDADE

    int ContadorLinhas = 0;
    int TotalRegistros = 0;
    int ArquivosGerados = 0;
    int QuantidadeErros = 0;     // findings of class "Erro" (Edit4)
    int QuantidadeAvisos = 0;    // findings of any other class (Edit7)

    // The findings' statement, prepared once per run.
    std::shared_ptr<InsercaoAchados> insercaoErros;

    // What the window shows; each may be empty.
    std::function<void(const QString &titulo, const QString &posicao)> mostraArquivo;   // Label3, Label4
    std::function<void(int)> mostraProgressoTabela;                                       // ProgressBar1
    std::function<void(int)> mostraProgressoGeral;                                        // ProgressBar2
    std::function<void(int erros, int avisos)> mostraContadores;                          // Edit4, Edit7
    std::function<void()> processaEventos;

    void eventos() const
    {
        if (processaEventos)
            processaEventos();
    }
};

// The competence list, "Loa" to "Fechamemento".
QStringList CompetenciasSagres();
// MesAno of a competence index and the exercise text: "032017".
QString MesAnoSagres(int competencia, const QString &exercicio);
// A court code the run takes: exactly 6 digits.
bool CodigoSagresValido(const QString &codigo);
// "C:\Sagres\Sagres2017\<code>\Importar", the peer program's folder.
QString PastaSagres(const QString &codigo);
// The local folder of the folder box's text.
QString PastaLocalSagres(const QString &pasta);

// The window's row of FERIADO: the code typed, stored between sessions.
// The digits among the first 6 characters of the stored text; "" without the row.
QString LeCodigoSagres(platform::Database &db);
// Replaces the row (delete and insert in one transaction) with the text and
// the exercise, whatever the text holds.
void GravaCodigoSagres(platform::Database &db, const QString &codigo, int exercicio);

// A finding of the SAGRES (MODULO 'SAGRES'), the texts cut to their columns;
// the counters follow its class.
void GravaErroSagres(ContextoSagres &ctx, platform::Database &db, const QString &classe, const QString &tabela,
                     const QString &relacao, const QString &campo, const QString &erro, const QString &ocorrencia1,
                     const QString &ocorrencia2, int linha);

// The mapping check of every extra-budget account against the court's chart.
void VerificaContasSagres(ContextoSagres &ctx, platform::Database &db);

// --- Kinds ------------------------------------------------------------------

// How a kind takes a refused staging insert whose key is already staged; any
// other refusal is a finding "Erro" with the database's message.
enum class RecusaSagres {
    Aviso,        // finding "Aviso" "Registro já Existe no Banco"
    Acumula,      // its amount added to the staged row's
    Erro,         // finding "Erro" with the database's message
    Silencio,     // dropped
    AvisoOuErro,  // finding "Aviso" with the database's message (an error for any other)
};

class LinhaSagres;

// One field of the staged row and of the line: its column, its form and width
// in the line, and its staged value (already in its file form).
struct CampoSagres {
    QString coluna;
    TipoCampo forma = TipoCampo::Texto;   // Texto for every staged text, ValorVirgula for amounts
    int largura = 0;
    std::function<QVariant(const LinhaSagres &)> valor;
    bool naLinha = true;                  // a pure key column stays out of the line
    // What the line makes of the staged value before its form (a filter of
    // the characters); empty: the staged value as it is.
    std::function<QVariant(const QVariant &)> naLeitura = {};
};

// The texts of a refusal's finding (TABELA, RELACAO, CAMPO, OCORRENCIA1,
// OCORRENCIA2) and its LINHA (none: the row counter).
struct TextosRecusaSagres {
    QString tabela, relacao, campo, ocorrencia1, ocorrencia2;
    std::optional<int> linha = std::nullopt;
};

// The refusal texts of fixed names (TABELA, RELACAO) and the source fields
// whose texts OCORRENCIA1 and OCORRENCIA2 take (the first for both when the
// second is not named); LINHA as given, else the row counter.
std::function<TextosRecusaSagres(const LinhaSagres &)> RecusaDosCamposSagres(const QString &tabela,
                                                                            const QString &relacao,
                                                                            const QString &ocorrencia1,
                                                                            const QString &ocorrencia2 = {},
                                                                            std::optional<int> linha = std::nullopt);

// A check of a row, its values computed: when `falha` holds, a finding "Erro"
// with the texts, OCORRENCIA1 and OCORRENCIA2 the texts of the source fields
// named (none named: empty), at the row counter.
struct RegraSagres {
    std::function<bool(const LinhaSagres &)> falha;
    QString tabela, relacao, campo, mensagem;
    QString ocorrencia1 = {}, ocorrencia2 = {};
};

struct TipoSagres {
    QString botao = {};         // the writer's name in the run's orders
    QString arquivo = {};       // the file name's ending ("Empenhos.txt")
    QString titulo = {};        // Label3 ("14. Empenhos")
    QString posicao = {};       // Label4 ("14/52")
    QString tabela = {};        // the staging table; empty: the file is always empty
    QString fonte = {};         // the source statement
    std::function<platform::Params(const ContextoSagres &)> parametros = {};
    QString contagem = {};      // the count of the source's rows, for the row bar (same parameters); empty: none
    std::vector<CampoSagres> campos = {};
    RecusaSagres recusa = RecusaSagres::Silencio;
    std::function<TextosRecusaSagres(const LinhaSagres &)> textosRecusa = {};
    QStringList chave = {};     // Acumula: the key columns
    QString colunaValor = {};   // Acumula: the amount added
    // The row's checks, before its insert (findings only; the row is still staged).
    std::function<void(ContextoSagres &, platform::Database &, const LinhaSagres &)> verifica = {};
    // What the kind reads or computes once before its count and rows (a
    // registry kept in memory, a table its source reads), handed to every row.
    std::function<std::any(platform::Database &, const ContextoSagres &)> prepara = {};
    // What the run requires before it clears the competence (a registry row the
    // file cannot do without): the message that ends the run, nothing cleared
    // or written; empty when the run may go on. A message only: no finding.
    std::function<QString(platform::Database &, const ContextoSagres &)> requisito = {};
    // The read-back's ORDER BY (staging columns); empty: as the database
    // returns the rows, unless `ordemDaChave`.
    QString ordem = {};
    // Further parts of the writer, each a kind of its own (source, table,
    // columns, refusal): the kind and then every part are staged, in order,
    // then the kind's file and every part's that names one (`arquivo`) are
    // written, each read back from its part's table and counted as a file.
    // A part without a file stages only (a second source of a table, the rows
    // of a table another part writes); a part's title and requirement are not used.
    std::vector<const TipoSagres *> partes = {};
    // What the writer does to the run's counters before it stages anything.
    std::function<void(ContextoSagres &)> inicio = {};
    // The row counter before the first source row (the LINHA of its findings).
    int primeiraLinha = 0;
    // Whether a row, its values computed and checked (`verifica`), is staged;
    // the row counter moves either way. Empty: every row.
    std::function<bool(const LinhaSagres &)> aceita = {};
    // Without `ordem`: read back in the order of the staging table's primary
    // key (every line column without one), so a rerun writes the same lines
    // in the same order whatever the table's storage.
    bool ordemDaChave = false;
    // The row's checks as a table, in order, after `verifica`.
    std::vector<RegraSagres> regras = {};
};

// Where a kind stands in the run: its button, file ending, title, position
// and staging table (`botao` to `tabela` of TipoSagres).
struct LugarSagres {
    QString botao, arquivo, titulo, posicao, tabela;
};
// The kind of `tipo`'s source, columns and rules at its place in the run.
TipoSagres NoLugarSagres(const LugarSagres &lugar, TipoSagres tipo);

// The current source row while it is staged: its fields by name (positions
// found once per kind), the context, and the staged values computed so far.
class LinhaSagres {
public:
    LinhaSagres(const platform::Query &fonte, const ContextoSagres &ctx, const TipoSagres &tipo,
                const std::any &dados = {});
    QVariant valor(const QString &campo) const;
    QString texto(const QString &campo) const;     // null gives ""
    const ContextoSagres &contexto() const { return m_ctx; }
    // The staged value of a column computed earlier on this row.
    QVariant estagiado(const QString &coluna) const;
    void defineEstagiado(std::size_t campo, const QVariant &valor) { m_estagiados[campo] = valor; }
    // What the kind's preparation read.
    const std::any &dados() const { return m_dados; }

private:
    const platform::Query &m_fonte;
    const ContextoSagres &m_ctx;
    const TipoSagres &m_tipo;
    const std::any &m_dados;
    mutable std::map<QString, int> m_posicoes;
    std::vector<QVariant> m_estagiados;
};

// Forms of the staged values.
QString NumeroSagres(const QString &valor, int largura);   // right-aligned, "0" on the left, never cut
// A bank account's number and check digit (CONNUMERO, CONDV), zero-filled to 12.
QString NumeroContaSagres(const LinhaSagres &linha);
QString TextoSagres(const QString &valor, int largura);    // cut to the width (the line fills it)
QString DataSagres(const QVariant &data);                   // ddmmyyyy; null gives ""

// Fields most kinds share.
CampoSagres CampoConstanteSagres(const QString &coluna, const QString &texto);   // a literal ("000000")
CampoSagres CampoExercicioSagres(const QString &coluna);                          // the exercise, 4
// A source text as stored, cut to the width.
CampoSagres CampoTextoSagres(const QString &coluna, const QString &campo, int largura);
// A source text zero-filled on the left to the width, its characters unchanged.
CampoSagres CampoNumeroSagres(const QString &coluna, const QString &campo, int largura);
// The digits of a source text, zero-filled on the left to the width.
CampoSagres CampoDigitosSagres(const QString &coluna, const QString &campo, int largura);
// A source amount (16 in the line).
CampoSagres CampoValorSagres(const QString &coluna, const QString &campo);
// The source row's own key kept beside the line (out of it): two rows whose
// line fields agree are both staged.
CampoSagres CampoChaveSagres(const QString &coluna, const QString &campo);
// The columns followed by more.
std::vector<CampoSagres> MaisCamposSagres(std::vector<CampoSagres> campos, std::initializer_list<CampoSagres> mais);
std::vector<CampoSagres> MaisCamposSagres(std::vector<CampoSagres> campos, const std::vector<CampoSagres> &mais);
// A kind's parameters of the competence's month (:MES, the context's Competencia).
platform::Params ParametrosMesSagres(const ContextoSagres &ctx);

// The file of a kind: folder, code, MesAno and the ending run together.
QString CaminhoArquivoSagres(const ContextoSagres &ctx, const QString &arquivo);
// The line's columns of a kind (its line columns, in order) and their layout.
QStringList ColunasLinhaSagres(const TipoSagres &tipo);
LayoutFixo LayoutLinhaSagres(const TipoSagres &tipo);
// The line of a staged row from the layout's widths.
QString LinhaArquivoSagres(const TipoSagres &tipo, const std::function<QVariant(const QString &coluna)> &valor);

// The steps of a writer, public for the writers written by hand.
// The staging of one kind's source into its table (one transaction, one
// prepared INSERT, a refusal handled as the kind says, the row counter and bar).
void EstagiaSagres(platform::Database &db, ContextoSagres &ctx, const TipoSagres &tipo);
// The lines of MesAno's rows of the kind's table, in the kind's order; none
// without a table.
platform::AnsiLines LinhasSagres(platform::Database &db, ContextoSagres &ctx, const TipoSagres &tipo);
// Saves the lines as the kind's file (0 bytes without a line, replacing a file
// of the name), then the file counter and the overall bar.
void GravaArquivoSagres(ContextoSagres &ctx, const QString &arquivo, const platform::AnsiLines &linhas);

// Runs one kind: title, the staging of the kind and its parts, then their
// files (see `partes`). A failed source, read-back or file throws.
void EscreveTipoSagres(platform::Database &db, ContextoSagres &ctx, const TipoSagres &tipo);

// --- The run ----------------------------------------------------------------

// A writer of the run: what it writes and what it requires before the run
// clears anything (a kind's `requisito`). Any callable taking the database and
// the context is a writer without a requirement.
struct EscritorSagres {
    using Escreve = std::function<void(platform::Database &, ContextoSagres &)>;
    using Requisito = std::function<QString(platform::Database &, const ContextoSagres &)>;

    Escreve escreve;
    Requisito requisito;

    EscritorSagres() = default;
    EscritorSagres(Escreve e, Requisito r) : escreve(std::move(e)), requisito(std::move(r)) {}
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, EscritorSagres>
                 && std::is_invocable_v<F &, platform::Database &, ContextoSagres &>)
    EscritorSagres(F f) : escreve(std::move(f))
    {
    }

    void operator()(platform::Database &db, ContextoSagres &ctx) const { escreve(db, ctx); }
    explicit operator bool() const { return bool(escreve); }
    // The message of the requirement not met; empty when it is met or there is none.
    QString falta(platform::Database &db, const ContextoSagres &ctx) const;
};
using EscritoresSagres = std::map<QString, EscritorSagres>;

// The writer of a kind (the kind must outlive it).
EscritorSagres EscritorDoTipoSagres(const TipoSagres &tipo);

// The kinds of this system and their writers, by button.
const std::vector<const TipoSagres *> &TiposSagres();
const EscritoresSagres &EscritoresDoSagres();

// The buttons a competence's run clicks, in order.
QStringList OrdemSagres(int competencia);
// The staging tables the clearing empties from MesAno on, in its order,
// limited to the tables that exist.
const QStringList &TabelasLimpezaSagres();

// LimpaCompetenciaSagres: the folder's *.txt files, the SAGRES findings and
// every staged row of MesAno and later.
void LimpaCompetenciaSagres(platform::Database &db, const ContextoSagres &ctx);

// How "Gerar" ended.
enum class FimSagres {
    SemCompetencia,   // "Escolha a Competência"
    CodigoInvalido,   // "Código da Entidade Inválido": nothing cleared
    Interrompida,     // a writer's requirement not met: its message, nothing cleared
    ComErros,         // the report was shown, no success message
    Concluida,        // "Arquivo Sagres Gerados na Pasta ..." (warnings kept and offered)
};

// "Gerar": the mapping check (the report when it found errors), the code,
// the folder made, the requirements of the competence's writers (the first
// not met shows its message and ends the run), the clearing, the
// competence's writers in order (one not built logs "Gerador <button>
// indisponível"), the counts set to the findings listed, then the report of the
// errors, or the success message (with warnings, a question that offers their
// report). A run that ended well shows the whole bar full.
FimSagres GeraSagres(platform::Database &db, ContextoSagres &ctx, const std::function<void()> &relatorioErros,
                     const EscritoresSagres &escritores = EscritoresDoSagres());

// The keys every expense-execution file repeats from the commitment
// (SagresEmpenhos.cpp): characters 1 to 4 and 6 to 8 of a document number;
// the commitment's organ and unit (EMPORGAO, EMPUNIDADE) as stored, zero-filled
// to 10; the commitment's number (EMPNUMERO) so cut, 7.
QString NumeroDocumentoSagres(const QString &numero);
CampoSagres CampoUnidadeOrcamentariaSagres(const QString &coluna);
CampoSagres CampoNumeroEmpenhoSagres(const QString &coluna);
// The commitment's budget classification after its unit, under the file's
// column names: function (2), sub-function (3), programme (4), action (6)
// and its kind (1) as stored, "000000", the nature (6) and "999", from the
// source fields <origem>FUNCAO, <origem>SUBFUNCAO, <origem>PROGRAMA,
// <origem>PA and <origem>NATUREZA.
std::vector<CampoSagres> ClassificacaoEmpenhoSagres(const QString &origem, const std::array<QString, 8> &colunas);

// The commitment kinds (SagresEmpenhos.cpp).
const TipoSagres &TipoEmpenhoSagres();
const TipoSagres &TipoEstornoEmpenhoSagres();
const TipoSagres &TipoReforcoEmpenhoSagres();

// The budget kinds (SagresOrcamento.cpp).
const TipoSagres &TipoOrcamentoSagres();
const TipoSagres &TipoUnidadeOrcamentariaSagres();
const TipoSagres &TipoProgramasSagres();
const TipoSagres &TipoAcaoSagres();
const TipoSagres &TipoDotacaoSagres();
const TipoSagres &TipoAtualizacaoOrcamentariaSagres();
const TipoSagres &TipoNormaAtualizacaoSagres();
const TipoSagres &TipoRelacionamentoReceitaSagres();
const TipoSagres &TipoPrevisaoReceitaSagres();
const TipoSagres &TipoRelacionamentoFonteSagres();

// The account registers, bank reconciliation and balance kinds and the
// funded-debt writer "DF" (SagresContas.cpp).
const TipoSagres &TipoElencoContasSagres();
const TipoSagres &TipoContasBancoSagres();
const TipoSagres &TipoConciliacaoSagres();
const TipoSagres &TipoSaldoInicialSagres();
const TipoSagres &TipoSaldoMensalSagres();
const TipoSagres &TipoSaldoContabilSagres();
const TipoSagres &TipoSaldoBancoSagres();
void EscreveDividaFundadaSagres(platform::Database &db, ContextoSagres &ctx);
// The liquidation, payment, reversal and retention kinds (SagresPagamentos.cpp).
const TipoSagres &TipoLiquidacaoSagres();
const TipoSagres &TipoEstornoLiquidacaoSagres();
const TipoSagres &TipoPagamentoSagres();
const TipoSagres &TipoItemPagamentoSagres();
const TipoSagres &TipoEstornoPagamentoSagres();
const TipoSagres &TipoRetencaoSagres();
// The transfers between units (SagresTransferencias.cpp).
const TipoSagres &TipoTransferenciaRecebidaSagres();
const TipoSagres &TipoTransferenciaConcedidaSagres();
// The suppliers, office holders, technical responsible and pension kinds (SagresPessoas.cpp).
const TipoSagres &TipoFornecedorSagres();
const TipoSagres &TipoOrdenadorSagres();
const TipoSagres &TipoGestorSagres();
const TipoSagres &TipoTecnicoResponsavelSagres();
const TipoSagres &TipoPrevidenciaPatronalSagres();
const TipoSagres &TipoPrevidenciaSeguradoSagres();
// The budget revenue and the extra-budget revenue and expense (SagresReceitas.cpp).
const TipoSagres &TipoReceitaOrcamentariaSagres();
const TipoSagres &TipoReceitaExtraSagres();
const TipoSagres &TipoDespesaExtraSagres();
// The remains to pay: inscription, cancellations, liquidations, payments,
// their items, withholdings and reversals (SagresRestos.cpp).
const TipoSagres &TipoRestosInscritosSagres();
const TipoSagres &TipoEstornoRestosSagres();
const TipoSagres &TipoLiquidacaoRestosSagres();
const TipoSagres &TipoEstornoLiquidacaoRestosSagres();
const TipoSagres &TipoPagamentoRestosSagres();
const TipoSagres &TipoItemPagamentoRestosSagres();
const TipoSagres &TipoRetencaoRestosSagres();
const TipoSagres &TipoEstornoPagamentoRestosSagres();

}
