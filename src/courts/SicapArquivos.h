#pragma once
// The SICAP export without its window: the run context, the send and its
// period, the send orders, and the one frame of every kind (stage the source
// rows once, read the whole staging table back, stream it as <Kind>.xml).
#include "platform/Currency.h"
#include "platform/Database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <vector>

namespace courts {

struct TipoSicap;

// The run fields of the SICAP window and the controls its writers read.
struct ContextoSicap {
    QString NumeroBimestre;          // the send's bimester as text, "0" with no send chosen
    QDate DataInicialBimestre;
    QDate DataFinalBimestre;
    qint64 CodigoUnidadeGestora = 0;  // digits of Edit5, 0 when empty
    int TipoEntidade = 0;            // ENTTIPO of ENTIDADE, read at each run
    QString Exercicio;               // SpinEdit1 as text
    QString CodigoDigitado;          // Edit5 as typed
    QString PastaSaida;              // Edit2 as typed
    QDate DataGeracao;               // JvDateEdit1
    // Where the writers put their files while a send runs (its staging
    // folder); empty: the output folder.
    QString PastaEscrita;

    // Label3 and Label4 of the window; the run's bar (ProgressBar2); pending
    // window messages. Any of them may be empty.
    std::function<void(const QString &tipo, const QString &posicao)> mostraProgresso;
    std::function<void(int)> mostraBarra;
    std::function<void()> processaEventos;
    // Edit1: the row a kind is at, for the kinds that name one.
    std::function<void(const QString &)> mostraItem;
};

// The entries of the send list: -1 none chosen, 0 "Orçamento", 1..6 the bimesters.
QStringList EntradasEnvioSicap();
// Leaving the send list: NumeroBimestre and the period of the entry in the
// exercise. Throws ConversionError ("'…' is not a valid date") when the
// exercise gives no date; the period then keeps its dates.
void DefinePeriodoSicap(ContextoSicap &ctx, int entrada, const QString &exercicio);

// The writers' buttons of each send, in the order the run calls them.
const QStringList &OrdemEnvioOrcamento();
const QStringList &OrdemEnvioBimestre();

// --- Kinds ------------------------------------------------------------------

enum class VinculoSicap { Texto, Data, Numero, Inteiro };   // how a value is bound
enum class FormaSicap { Texto, Data, Valor };               // how it is written

// A look-up a kind reads once per run, before its source: the rows of a
// statement by the text of their first column (the first row of a key is
// kept, so the statement's order decides which), read by its rules.
struct ConsultaSicap {
    QString nome;
    QString sql;
    std::function<platform::Params(const ContextoSicap &)> parametros;
};

// The rows of a kind's look-ups, loaded by the frame.
class ConsultasSicap {
public:
    void carrega(platform::Database &db, const ContextoSicap &ctx, const std::vector<ConsultaSicap> &consultas);
    // The field of the key's row; null without the look-up, the key or the field.
    QVariant valor(const QString &consulta, const QString &chave, const QString &campo) const;

private:
    struct Tabela {
        std::map<QString, int> campos;
        std::map<QString, std::vector<QVariant>> linhas;
    };
    std::map<QString, Tabela> m_tabelas;
};

// One source row while it is staged: its fields by name (positions found once
// per kind), the context, the kind's look-ups, and which of the kind's rows per
// source row it is.
class LinhaSicap {
public:
    // No source (a kind without a table): every field is null.
    LinhaSicap(const platform::Query *fonte, const ContextoSicap &ctx, const ConsultasSicap *consultas = nullptr)
        : m_fonte(fonte), m_ctx(ctx), m_consultas(consultas)
    {
    }
    QVariant valor(const QString &campo) const;
    QString texto(const QString &campo) const;   // null gives ""
    qint64 inteiro(const QString &campo) const;  // null gives 0
    // A field of the row a look-up has for the key (null when it has none).
    QVariant consulta(const QString &consulta, const QString &chave, const QString &campo) const;
    const ContextoSicap &contexto() const { return m_ctx; }
    int ordem() const { return m_ordem; }       // 0, or 1 on the second row of a source row
    void defineOrdem(int ordem) { m_ordem = ordem; }

private:
    int posicao(const QString &campo) const;
    const platform::Query *m_fonte;
    const ContextoSicap &m_ctx;
    const ConsultasSicap *m_consultas;
    mutable std::map<QString, int> m_posicoes;
    int m_ordem = 0;
};

// Where a column's value comes from.
struct ValorSicap {
    enum class Origem { Campo, Constante, Bimestre, Exercicio, UnidadeGestora, Regra };
    Origem origem;
    QString texto;                                    // the field or the constant
    std::function<QVariant(const LinhaSicap &)> regra;
};
ValorSicap Campo(const QString &campo);
ValorSicap Constante(const QString &texto);
ValorSicap Bimestre();
ValorSicap Exercicio();
ValorSicap UnidadeGestora();   // CodigoUnidadeGestora as a decimal
// A rule that gives no value (an invalid QVariant) leaves its parameter unset,
// so the row is not staged.
ValorSicap Regra(std::function<QVariant(const LinhaSicap &)> regra);

struct ColunaSicap {
    QString nome;   // the column and its element
    VinculoSicap vinculo;
    FormaSicap forma;
    ValorSicap valor;
};

// A statement run after the inserts, on the kind's transaction.
struct AtualizacaoSicap {
    QString sql;
    std::function<platform::Params(const ContextoSicap &)> parametros;
};

struct TipoSicap {
    enum class Preparo { Tabela, SoLeitura, SemTabela };
    QString botao;      // the writer's name in the send orders
    QString arquivo;    // "Empenho.xml"
    QString raiz;       // "Empenho"
    QString tabela;     // "SCP_EMPENHO"
    Preparo preparo = Preparo::Tabela;
    QString progresso;  // the kind's text in Label3; empty shows no progress
    QString fonte;      // the source statement
    std::function<platform::Params(const ContextoSicap &)> parametrosFonte;
    std::vector<ColunaSicap> colunas;
    int linhasPorFonte = 1;
    std::vector<AtualizacaoSicap> atualizacoes;
    // The columns whose value mostraItem shows: as each row is staged, and as
    // each row read back is written (the window's messages then run).
    QString itemEstagio = {};
    QString itemLeitura = {};
    std::vector<ConsultaSicap> consultas = {};
    // Whether a source row is staged at all (every row when empty).
    std::function<bool(const LinhaSicap &)> aceita = {};
};

// The columns of a description: bound as text, written as text; bound as a
// number, written as text (the amount form); bound and written as a date.
ColunaSicap ColunaTexto(const QString &nome, ValorSicap valor);
ColunaSicap ColunaNumero(const QString &nome, ValorSicap valor);
ColunaSicap ColunaData(const QString &nome, ValorSicap valor);
// The send keys (IDUNIDADEGESTORA from the value given, BIMESTRE unless the
// kind has none, EXERCICIO), then the kind's own columns.
std::vector<ColunaSicap> ChavesSicap(ValorSicap unidade, std::vector<ColunaSicap> colunas, bool bimestre = true);
// The organ, unit and functional classification of an appropriation (IDORGAO
// to IDPROJETOATIVIDADE, from DOTCODORGAO to DOTNUMIDENT), then `depois`; each
// value the field itself, or what `valor` makes of the field's name.
std::vector<ColunaSicap> ColunasDaDotacaoSicap(std::vector<ColunaSicap> depois,
                                               std::function<ValorSicap(const QString &campo)> valor = {});
// :UG, CodigoUnidadeGestora bound as an integer.
platform::Params ParametroUnidadeGestoraSicap(const ContextoSicap &ctx);
// Bound as a number, written as an amount.
ColunaSicap ColunaValor(const QString &nome, ValorSicap valor);
// :INICIO and :FIM, the period's first and last day.
platform::Params PeriodoSicap(const ContextoSicap &ctx);
// A staged kind whose file is <raiz>.xml.
TipoSicap DescreveTipoSicap(const QString &botao, const QString &raiz, const QString &tabela, const QString &progresso,
                            const QString &fonte, std::vector<ColunaSicap> colunas,
                            std::function<platform::Params(const ContextoSicap &)> parametros =
                                ParametroUnidadeGestoraSicap);

// The value forms of the files, pinned Brazilian.
QString DataSicap(const QVariant &data);         // dd/mm/yyyy; null gives ""
QString ValorMonetarioSicap(const Currency &v);  // 1500,5; 20; -0,25
QString TextoDoValorSicap(const QVariant &valor, const ColunaSicap &coluna);
// The text without the characters XML 1.0 cannot carry.
QString TextoXmlSicap(const QString &texto);

// Runs one kind: progress, staging (one transaction, one prepared INSERT, a
// refused row skipped), read-back and the file. A failed source or read-back,
// a missing folder or an unwritable file throws.
void EscreveTipoSicap(platform::Database &db, ContextoSicap &ctx, const TipoSicap &tipo);
// The file of a kind from its table alone (steps read back and write).
void GravaXmlSicap(platform::Database &db, const ContextoSicap &ctx, const TipoSicap &tipo);
// Where a kind's file goes: the output folder as typed ("\quarvo" is mapped
// under the drive root), or the send's staging folder, and the file name.
QString CaminhoArquivoSicap(const ContextoSicap &ctx, const QString &arquivo);

// The managing unit typed in Edit5 checked before any file: digits only and
// the code of a row of UNIDADEGESTORA; CodigoUnidadeGestora then takes it, so
// every file carries that one unit. Otherwise a warning and false.
bool VerificaUnidadeSicap(platform::Database &db, ContextoSicap &ctx);
// The staging folder of a send inside the output folder.
inline const QString PastaEnvioParcialSicap = QStringLiteral(".envio-sicap.parcial");

// --- The run ----------------------------------------------------------------

using EscritorSicapFn = std::function<void(platform::Database &, ContextoSicap &)>;
using EscritoresSicap = std::map<QString, EscritorSicapFn>;

// The writers that exist, by button.
const EscritoresSicap &EscritoresDoSicap();
// The kinds of this system, by button.
const std::vector<const TipoSicap *> &TiposSicap();

// "Gerar": the managing unit checked, what a killed send left in the folder
// removed, the entity type, the bar, the send's writers in order (a missing
// one ends the run: "Gerador <button> indisponível"), then the closing
// message. The files are written into a staging folder and moved into place
// once the last is whole: a send that fails or is killed leaves none of its
// files under a delivery name.
void ExecutaEnvioSicap(platform::Database &db, ContextoSicap &ctx, bool orcamento,
                       const EscritoresSicap &escritores = EscritoresDoSicap());

// The managing unit of an organ and unit, as a column of a source statement:
// the lowest UOGUNIDADEGESTORA linked to them, null when none is.
QString UnidadeGestoraDaUnidadeSicap(const QString &orgao, const QString &unidade);

// The registers of the budget send (SicapCadastros.cpp).
const TipoSicap &TipoOrgaoSicap();
const TipoSicap &TipoUnidadeOrcamentariaSicap();
const TipoSicap &TipoFuncaoSicap();
const TipoSicap &TipoProgramaSicap();
const TipoSicap &TipoProjetoAtividadeSicap();
const TipoSicap &TipoRecursoVinculadoSicap();
const TipoSicap &TipoRubricaDespesaSicap();
const TipoSicap &TipoRubricaReceitaSicap();
// The kinds that open a bimester send (SicapCadastros.cpp).
const TipoSicap &TipoCredorSicap();
const TipoSicap &TipoLeiOrcamentariaSicap();
const TipoSicap &TipoLoaReceitaSicap();
const TipoSicap &TipoLoaDespesaSicap();
const TipoSicap &TipoMetaFiscalSicap();
const TipoSicap &TipoInfoRemessaSicap();
// The movements of the bimester send (SicapMovimentos.cpp).
const TipoSicap &TipoMovimentoContabilSicap();
const TipoSicap &TipoReceitaDespesaExtraSicap();
const TipoSicap &TipoTransferenciaSicap();

// The budget alterations and balances (SicapBalancetes.cpp).
const TipoSicap &TipoAlteracaoLeiSicap();
const TipoSicap &TipoDecretoAlteracaoSicap();
const TipoSicap &TipoBalanceteDespesaSicap();
const TipoSicap &TipoBalanceteVerificacaoSicap();
const TipoSicap &TipoBalanceteReceitaSicap();
// The payments and bank accounts (SicapPagamentos.cpp).
const TipoSicap &TipoPagamentoSicap();
const TipoSicap &TipoDepositoPagamentoSicap();
const TipoSicap &TipoPagamentoFinanceiroSicap();
const TipoSicap &TipoContaDisponibilidadeSicap();

// The kinds of the commitment documents (SicapEmpenhos.cpp).
const TipoSicap &TipoEmpenhoSicap();
const TipoSicap &TipoLiquidacaoSicap();
const TipoSicap &TipoComprovanteLiquidacaoSicap();

}
