#pragma once
// The entry-row frame of the e-Contas return: every builder of REG100 rows is
// a description (its statements, the rows of a document, the values of its
// columns, its key, numbering and error policies) run by one frame. A click
// reads the documents once, answers every look-up from caches filled once,
// binds every column of the row's column set per row through one prepared
// insert per row kind and stages the click in one transaction.
#include "econtas/ContextoEcontas.h"
#include "econtas/ModeloEcontas.h"
#include "platform/Currency.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace platform {
class Database;
}

// What a refused insert of a row kind does.
enum class PoliticaInsercaoEcontas {
    Silenciosa,               // every refusal dropped
    Registrada,               // FOREIGN KEY and PRIMARY with their texts, others with the database's message
    RegistradaExcetoChaves,   // key refusals dropped, others logged
    Mensagem,                 // key refusals dropped, others show the builder's message
    SemGuarda,                // the refusal ends the click (the rows staged before it are kept)
};

struct TratamentoInsercaoEcontas {
    PoliticaInsercaoEcontas politica = PoliticaInsercaoEcontas::SemGuarda;
    QString tabela;                  // TABELA of the findings
    QString relacao;                 // RELACAO
    QString erroChaveEstrangeira;    // Registrada: ERRO of a FOREIGN KEY refusal; empty drops it
    QString erroChavePrimaria;       // Registrada: ERRO of a PRIMARY refusal; empty drops it
    QString ocorrencia1;             // the row's column giving OCORRENCIA1
    QString ocorrencia2;             // and OCORRENCIA2
    QString mensagem;                // Mensagem: the box's text; empty: the database's message
    bool registraOutras = true;      // Registrada: a refusal of any other message logged
    bool chavesComMensagem = false;  // Registrada: a key refusal without its text logged with the database's message
    // Registrada: a key refusal logged under texts of its own instead of the
    // policy's table, relation and occurrence columns.
    struct Registro {
        QString tabela;
        QString relacao;
        QString ocorrencia1;
        QString ocorrencia2;
    };
    std::optional<Registro> registroEstrangeira = std::nullopt;
    std::optional<Registro> registroPrimaria = std::nullopt;
};

// What a rule of a column sees: the document, the event account row (none
// for a fixed row), the row built so far and the run.
struct ContaEventoEcontas {
    QString evento;
    QString conta;
    int lancamento = 0;
    QString eventoTcmpa;
};

// A document as an earlier pass of the click left it: its key, and the count
// and largest amount of the entry rows it got there.
struct DocumentoAnteriorEcontas {
    QString chave;
    int linhas = 0;
    Currency maiorValor;
};

struct ItemEventoAntigoEcontas;

struct FonteLinhaEcontas {
    const RegistroEcontas &documento;
    const ContaEventoEcontas *conta;
    const RegistroEcontas &linha;
    const ContextoEcontas &ctx;
    const RegistroEcontas *historico = nullptr;           // the standard history of an event row
    const DocumentoAnteriorEcontas *anterior = nullptr;   // a pass keyed by an earlier one
    const RegistroEcontas *licitacao = nullptr;           // the document's tender (campoLicitacao)
    const ItemEventoAntigoEcontas *item = nullptr;        // the old plan's event item of the row
};

using RegraColunaEcontas = std::function<QVariant(const FonteLinhaEcontas &)>;

// The value of a column: a document field, a constant or a rule.
struct ValorColunaEcontas {
    enum class Tipo { Campo, Constante, Regra } tipo = Tipo::Constante;
    QString campo;
    QVariant constante;
    RegraColunaEcontas regra;

    static ValorColunaEcontas doCampo(const QString &campo);
    static ValorColunaEcontas fixo(const QVariant &valor);
    static ValorColunaEcontas pela(RegraColunaEcontas regra);
    QVariant avalia(const FonteLinhaEcontas &fonte) const;
};

using ColunasEcontas = std::vector<std::pair<QString, ValorColunaEcontas>>;

using CondicaoLinhaEcontas = std::function<bool(const FonteLinhaEcontas &)>;

// A row of a case table: the columns it sets over the standard ones.
struct LinhaFixaEcontas {
    ColunasEcontas colunas;
    CondicaoLinhaEcontas quando;   // empty: always written
    bool recusaSilenciosa = false; // a refused insert dropped whatever the builder's policy
    bool verificaConta = true;     // its account checked against the plan when the pass checks
    bool numeraOmitida = false;    // left out by its condition, it still takes its number
    bool semGuarda = false;        // a refused insert ends the click whatever the builder's policy
};

// A finding of a row or document: written when its condition holds (once per
// click for the same texts, or each time with cadaLinha), the row still
// written.
struct AchadoLinhaEcontas {
    CondicaoLinhaEcontas quando;
    QString tabela;
    QString relacao;
    QString campo;
    QString erro;
    RegraColunaEcontas ocorrencia1;
    RegraColunaEcontas ocorrencia2;
    bool linhaAtual = false;       // LINHA the document's position, else 0
    bool cadaLinha = false;        // written for every row it holds for
};

// What a document whose stage has no event account rows does besides getting
// no rows: its finding, and an information box once per value of a field.
struct SemContasEcontas {
    std::vector<AchadoLinhaEcontas> achados;
    QString campoCaixa;            // the box's text; empty: no box
    QString campoUmaVez;           // one box per value of this field in a click
};

// The document's fields the standard content reads.
struct CamposDocumentoEcontas {
    QString pessoa = QStringLiteral("EMPPESSOA");
    QString funcao = QStringLiteral("DOTCODFUNCAO");
    QString modalidade = QStringLiteral("EMPMODALIDADE");
    QString dotacao = QStringLiteral("DOTREDUZIDO");
};

// A document of a case: its rows under its own key (the pass's key when no
// prefix is given). With passoUnico a refused row leaves the rest of the
// document out.
struct DocumentoCasoEcontas {
    QString prefixo;
    int digitos = 5;
    std::vector<LinhaFixaEcontas> linhas;
    bool passoUnico = false;
};

// A case of a case table: the first whose condition holds gives the
// documents of a source row; a row of no case gets none. The headers of its
// documents share one number, then ContadorSequencial advances once.
struct CasoEcontas {
    std::function<bool(const RegistroEcontas &documento, const ContextoEcontas &ctx)> condicao;
    std::vector<DocumentoCasoEcontas> documentos;
};

// The entry row's account checked against the plan (its first nine
// characters among the plan's codes; with contendo, the account inside a
// PLCCONTA of the old plan, any case, an empty account passing): a finding
// of the account when none holds, once per click or for every row.
struct VerificacaoContaEcontas {
    bool ativa = false;
    bool contendo = false;
    QString tabela = QStringLiteral("Empenho");
    QString relacao = QStringLiteral("Plano de Contas");
    QString erro = QStringLiteral("Conta Inexistente");
    bool cadaLinha = false;
    QString ocorrencia2 = QStringLiteral("COD_CONTA");   // the row's column giving OCORRENCIA2
};

enum class PosicaoLoteEcontas { Primeiro, Ultimo, Nenhum };
enum class NumeracaoEcontas { NumeroPrimeiro, AvancoPrimeiro };
enum class LadoEventoEcontas { Proprio, Invertido };

// --- The old plan of accounts ---------------------------------------------------------
//
// A builder of the old plan is a description like any other, made with
// DescricaoPlanoAntigoEcontas: the 70 columns of ColunasLinha100AntigoEcontas()
// with the standard content of a row without procurement, invoice or bank
// data, both CPFs the run's defaults, no step at the start, each row numbered
// before its insert, a refused insert dropped, and every row's account sought
// by CONTAINING in PLANOCONTAS (a finding with the builder's TABELA per row),
// the appropriation's first fund source by DPFCODFONTE. A commitment modality
// other than G, E, O refuses the rows with the frame's finding; the label
// (rotulo) is BRANCO2 unless a look-up or row sets it.
// Its passes give:
//  - eventosAntigos: the event look-ups run in order for every document; each
//    item found gives the rows of its pair (ParEventoAntigoEcontas: the item's
//    credit account, then its debit account), COD_EVENTO and
//    COD_HISTORICO_PADRAO of both from the item; rules read the item in
//    FonteLinhaEcontas::item. A look-up's event text is fixed or chosen by the
//    appropriation's DOTTIPOCREDITO (another type ends the run), its code is a
//    rule over the document, compared by codigoEvento (and codigo2 with
//    COD_CODIGO2 where a look-up has two keys); primeiroItem and
//    contasObrigatorias narrow the items; its colunas are set over the
//    pass's; ordenador seeks the officer of the entry date for its rows.
//  - or linhasFixas, as before, for rows without an event.
//  - campoLicitacao: the document's tender with its first publication, read
//    once per click, in FonteLinhaEcontas::licitacao.
// The officer of the entry date (OrdenadorDataEcontas) is the look-up's, else
// the pass's, else the builder's: CPF_ORDENADOR the first REG010 officer of
// the row's ORGAO_UNIDADE_GESTORA whose term holds DATA_LANCAMENTO, or the
// default, with a finding per row when tabela is given.

// An item of an old-plan event: a C_EVENTO row joined with one of its
// C_EVENTO_ITE rows.
struct ItemEventoAntigoEcontas {
    QString texto;       // TEL_EVENTO
    QString eventoTce;   // COD_EVENTO_TCE
    QString historico;   // COD_HISTORICO
    QVariant debito;     // COD_PCONTAS_D, null when absent
    QVariant credito;    // COD_PCONTAS_C
};

// The code condition of a look-up: COD_CODIGO equal to the code, COD_CODIGO2
// equal to it, or COD_CODIGO2 containing it (any case).
enum class CodigoEventoAntigoEcontas { Codigo, Codigo2, Codigo2Contendo };

struct OrdenadorDataEcontas {
    bool procura = false;      // sought in REG010; else CPF_ORDENADOR stays the default
    QString tabela;            // non-empty: a missing officer logged on every row
    QString relacao = QStringLiteral("Ordenador");
};

struct ConsultaEventoAntigoEcontas {
    QString texto;                 // TEL_EVENTO, or by the credit type:
    QStringList textosCredito;     // the texts of DOTTIPOCREDITO 1, 2 and 3
    RegraColunaEcontas codigo;     // the code formed from the document
    CodigoEventoAntigoEcontas codigoEvento = CodigoEventoAntigoEcontas::Codigo;
    RegraColunaEcontas codigo2;    // set (with Codigo): COD_CODIGO2 equal to this second code as well
    bool primeiroItem = false;
    bool contasObrigatorias = false;   // both COD_PCONTAS_D and COD_PCONTAS_C present
    ColunasEcontas colunas;        // set over the pass's columns on its rows
    std::optional<OrdenadorDataEcontas> ordenador;   // empty: the pass's or builder's
    std::vector<LinhaFixaEcontas> par;               // empty: ParEventoAntigoEcontas(lado)
    // The event text formed from the document instead of texto.
    RegraColunaEcontas textoDocumento;
};

// The pair of an event item: its credit account (the first 11 characters)
// "C" and then its debit account "D"; Invertido swaps the sides, not the
// accounts.
const std::vector<LinhaFixaEcontas> &ParEventoAntigoEcontas(LadoEventoEcontas lado);

// One pass over the documents of a builder.
struct PasseConstrutorEcontas {
    // "SELECT COUNT(*) FROM ... WHERE ..." and "SELECT ... FROM ... WHERE ...",
    // both with :DTI and :DTF; the frame adds the managing-unit condition on
    // the budget unit given by orgaoDocumento and unidadeDocumento, and then
    // ordemDocumentos.
    QString sqlContagem;
    QString sqlDocumentos;
    QString orgaoDocumento;
    QString unidadeDocumento;
    QString ordemDocumentos;
    // Instead of the budget-unit condition: a condition on the managing unit
    // (:UG) appended unless the run is consolidated.
    QString filtroUnidade;

    // The document's fields of the standard columns.
    QString campoData;
    QString campoValor;
    QString campoHistorico;
    QString campoDocumento;
    QString campoExibido;         // shown in Edit4
    QString campoHistoricoPadrao = QStringLiteral("CENCODHP");

    // The rows of a document: a case table of fixed rows, or the accounts of
    // the stage's event of the document's standard history.
    std::vector<LinhaFixaEcontas> linhasFixas;
    QString colunaEvento;         // NBCASP_HIST_PADRAO's event column of the stage
    QString colunaHistorico;      // and its standard-history column
    LadoEventoEcontas lado = LadoEventoEcontas::Proprio;
    int limiteContas = 0;         // > 0: only the first rows of the look-up
    bool contasPorLancamento = false;   // the event's rows by ascending LANCAMENTO
    bool eventoDoRegistro = false;      // the stage's event is the registry's EVENTO, not EVENTOTCMPA
    // Instead of a standard history: the document's field holding the
    // registry's EVENTO; its account rows come by the event's own court event
    // (their EVENTOTCMPA) and LANCAMENTO descending.
    QString campoEventoRegistro;
    // Instead of a standard history: the document's field holding a revenue
    // code; its account rows are those of the events ECONTAS_REFERENCIAL ties
    // to the code (as IDENTIFICADOR), by event, court event and LANCAMENTO
    // descending.
    QString campoReferencial;
    // Rows written at these positions among a document's rows (from 1) from
    // the next event account row without consuming it, while rows remain.
    std::map<int, LinhaFixaEcontas> linhasPosicao;
    // A row written once per document in front of the first event account row
    // (of the registry or the referential) for which contaLinhaAntes holds,
    // from that row.
    std::function<bool(const ContaEventoEcontas &)> contaLinhaAntes;
    LinhaFixaEcontas linhaAntes;
    // Rows written right after the first event row, from the same event row.
    std::vector<LinhaFixaEcontas> linhasAposPrimeira;
    SemContasEcontas semContas;
    CamposDocumentoEcontas camposDocumento;
    // Findings checked on every entry row.
    std::vector<AchadoLinhaEcontas> achados;

    // Columns this pass sets over the standard content.
    ColunasEcontas colunas;

    // The type-090 row of the document.
    PosicaoLoteEcontas lote = PosicaoLoteEcontas::Ultimo;
    int fatorLote = 1;
    QString eventoLote;           // Primeiro: the fixed event; Ultimo copies the last row's

    // A builder of several passes: each may start on its own (caption with
    // the progress reset, ContadorSequencial + 1, ContadorLote 0), run only in
    // some runs and take its own numbering, key, signatory relation, insert
    // policy and checks.
    std::function<bool(const ContextoEcontas &)> ativo;   // empty: always
    QString legenda;
    bool reiniciaLote = false;
    int totalRegistros = 0;       // > 0: the progress total instead of the count
    bool passoDocumento = false;  // ContadorSequencial + 1 at each document's start
    bool loteDuplo2021 = false;   // from 2021 ContadorLote advances twice per document
    QString prefixo;              // the key's prefix; empty: the builder's
    int digitos = 5;
    std::optional<NumeracaoEcontas> numeracao;
    std::optional<TratamentoInsercaoEcontas> tratamento100;
    QString relacaoAssinatura;    // empty: the builder's
    std::optional<VerificacaoContaEcontas> verificaConta;   // empty: the builder's
    std::vector<CasoEcontas> casos;   // instead of linhasFixas
    ColunasEcontas colunasLote;   // set over the type-090 row's content

    // Added to ContadorSequencial before the pass (after the builder's
    // passoInicial) and after it.
    int passo = 0;
    int passoFinal = 0;
    // Non-empty: the pass keys its documents as an earlier pass of the click
    // keyed the document with the same value of this field (ContadorLote is
    // not advanced).
    QString campoChaveAnterior;
    // Findings checked once per document before its rows; a document for
    // which recusaDocumento holds gets no row nor lot.
    std::vector<AchadoLinhaEcontas> achadosDocumento;
    CondicaoLinhaEcontas recusaDocumento;
    // The signatory findings' TABELA and RELACAO; empty: "Ordenador" and
    // "Contador" with the pass's or builder's relation.
    QString tabelaOrdenador;
    QString relacaoOrdenador;
    QString relacaoContador;
    // Whether CPF_CONTADOR is looked up; empty: the builder's.
    std::optional<bool> procuraContador;
    // Whether CPF_ORDENADOR is looked up; empty: it is.
    std::optional<bool> procuraOrdenador;
    // Added to ContadorSequencial before every row is built, inserted or not.
    int passoLinha = 0;
    // A row built for which this does not hold is neither numbered nor
    // inserted (its findings are written); empty: every row is.
    CondicaoLinhaEcontas insereLinha;
    // Run before the pass reads anything (a pass that takes the run's period
    // from the window's date boxes); an exception ends the click.
    std::function<void(ContextoEcontas &)> preparo;
    // The insert policy of the pass's type-090 rows; empty: the builder's.
    std::optional<TratamentoInsercaoEcontas> tratamento090;
    // ContadorSequencial advances before the type-090 row takes its number
    // (not after it).
    bool loteAposAvanco = false;
    // The old plan's event look-ups of every document, in order (instead of
    // linhasFixas or a standard history).
    std::vector<ConsultaEventoAntigoEcontas> eventosAntigos;
    // The document's field holding its tender's LICCOD (none when not above 0).
    QString campoLicitacao;
    // Empty: the builder's; set on a builder without one, the old plan's
    // officer rule for this pass alone.
    std::optional<OrdenadorDataEcontas> ordenadorData;
    // A count statement that, when 0, shows the information box aviso before
    // the documents are read (the pass goes on).
    QString sqlAviso;
    QString aviso;
    // No count: the bar stays at 0 and RegistroAtual at 1 for the whole pass.
    bool semContagem = false;
    // The count without the managing-unit condition of the documents.
    bool contagemSemUnidade = false;
    // Columns whose null refuses the row as the database refuses a statement
    // with a parameter given no value: a refused insert of the message
    // "Parâmetro sem valor: <column>", under the insert policy.
    QStringList colunasObrigatorias;
};

// The creditor's number checked once per document: a person's CPF by
// ValidaCpf, any other creditor's CNPJ by the CNPJ check. A refusal is a
// finding (LINHA 0; OCORRENCIA1 the number, OCORRENCIA2 the person's code,
// "-" and name) and the rows are written all the same.
struct VerificacaoCredorEcontas {
    bool ativa = false;
    QString tabelaCpf = QStringLiteral("Credor");
    QString relacaoCpf = QStringLiteral("Credor");
    QString campoCpf = QStringLiteral("CEP ");
    QString erroCpf = QStringLiteral("CPF Inválido");
    QString tabelaCnpj = QStringLiteral("Órgãos");
    QString relacaoCnpj = QStringLiteral("Órgãos");
    QString campoCnpj = QStringLiteral("CNPJ do Órgão");
    QString erroCnpj = QStringLiteral("CNPJ Inválido");
};

struct DescricaoConstrutorEcontas {
    QString botao;                // the button it registers under
    QString legenda;              // Label8 while it runs
    QString rotulo;               // BRANCO2 of its type-100 rows
    QString relacaoAssinatura;    // RELACAO of its signatory findings
    std::vector<PasseConstrutorEcontas> passes;

    QString prefixo;              // REG090 key prefix
    int digitos = 5;
    bool loteAntes2021 = true;    // ContadorLote counts before 2021 too

    bool passoInicial = true;     // ContadorSequencial + 1 at the start
    NumeracaoEcontas numeracao = NumeracaoEcontas::NumeroPrimeiro;

    TratamentoInsercaoEcontas tratamento100;
    TratamentoInsercaoEcontas tratamento090;

    bool ordenadorPadraoVazio = false;   // CPF_ORDENADOR starts empty instead of the default
    VerificacaoContaEcontas verificaConta;
    VerificacaoCredorEcontas verificaCredor;
    bool procuraContador = true;         // CPF_CONTADOR looked up, else the default alone
    bool assinaturaPorLinha = false;     // a signatory finding per row, not once per click
    bool achadoAssinatura = true;        // a missing signatory logged (else the default CPF alone)
    bool achadoContador = true;          // the same of the accountant
    bool periodoQuadrimestre = false;    // REG000 the four-month period's code, not the run's period
    // The signatories without a date: the first officer of the row's organ
    // and the first accountant of any organ, empty and no finding for none.
    bool assinaturaSemData = false;
    bool contadorDoOrgao = false;        // with it: the accountant of the row's organ too

    // The columns the insert binds; empty: the 72 of the entry row.
    QStringList colunas100;

    // Set: the old plan's signatories instead of the rule above: CPF_CONTADOR
    // the default, CPF_ORDENADOR by OrdenadorDataEcontas.
    std::optional<OrdenadorDataEcontas> ordenadorData;
    // The appropriation's first source by DPFCODFONTE, not by DPFCOD.
    bool fontePorCodigo = false;
    // Run after the passes in the click's transaction (findings of what the
    // passes leave out); empty: nothing.
    std::function<void(ContextoEcontas &, platform::Database &)> aposPasses;
};

// A builder of the old plan (above) with its button, caption, label and the
// TABELA of its account findings.
DescricaoConstrutorEcontas DescricaoPlanoAntigoEcontas(const QString &botao, const QString &legenda,
                                                       const QString &rotulo, const QString &tabelaConta);

// The 72 columns of the entry row and the 17 of the type-090 row, in order.
const QStringList &ColunasLinha100Econtas();
// The 70 of the old plan's entry row: the first 70 of the 72.
const QStringList &ColunasLinha100AntigoEcontas();
const QStringList &ColunasLinha090Econtas();

// The value rules shared by the builders.
QString ValorTextoEcontas(const Currency &valor);         // 15 digits in cents
QString DataTextoEcontas(const QDate &data);              // DDMMYYYY
QString EsferaOrcamentariaEcontas(const QString &funcao);
QString TipoAdministracaoEcontas(const QString &funcao, const QString &tipo);
QString FonteRecursoEcontas(const QString &fonte);        // first source, "0000000000" for none
// The columns of a row without classification (function "00" to an empty
// project's description) and of a row without document or creditor.
void ColunasSemClassificacaoEcontas(ColunasEcontas &colunas);
void ColunasSemDocumentoEcontas(ColunasEcontas &colunas);
// The budget line of a receipt (alias O), an ORCCOD: its classification's
// line in its own organ and unit, else the classification's first line by key.
const QString &LinhaOrcamentoReceitaEcontas();

// The bank columns of an entry row of the old plan (BANCO to NUM_TRANSACAO)
// from the bank movement or account found for the row, which the selection
// joins (JuncoesBancoPlanoAntigoEcontas, JuncoesContaPlanoAntigoEcontas) and
// reads under a prefix of field names (CamposBancoPlanoAntigoEcontas): the
// agency's bank with at least three digits, the agency and account numbers
// with at least nine followed by their check digits, zeros when nothing was
// found; the transaction type by the movement's document type and its
// number with the digit. With porConta the row's account (COD_CONTA, set
// before them) then decides the first three: cash "11111" gives "999" and
// nines, a bank "11112" (and "11113" with aplicacao) keeps them, any other
// account gives "000", " ", " ".
enum class TransacaoPlanoAntigoEcontas {
    PorDocumento,   // "1", "2", "3" kept, "9" as "2", any other "0"
    SemCheque,      // the same, but a "9" leaves "0" and " " (no number)
    Nenhuma,        // TIPO_TRANSACAO and NUM_TRANSACAO left to the builder
};
struct BancoPlanoAntigoEcontas {
    QString prefixo;
    TransacaoPlanoAntigoEcontas transacao = TransacaoPlanoAntigoEcontas::PorDocumento;
    bool porConta = true;
    bool aplicacao = false;
};
ColunasEcontas ColunasBancoPlanoAntigoEcontas(const BancoPlanoAntigoEcontas &regra);
// The joins of the movement whose MBACOD is movimento, its account of the
// column conta and that account's agency, as <prefixo>M, <prefixo>C and
// <prefixo>A.
QString JuncoesBancoPlanoAntigoEcontas(const QString &prefixo, const QString &movimento, const QString &conta);
// The joins of a bank account alone (CONCOD = conta, and condicao) and its
// agency, as <prefixo>C and <prefixo>A.
QString JuncoesContaPlanoAntigoEcontas(const QString &prefixo, const QString &conta, const QString &condicao = {});
// Their fields under the prefix, all null unless the account has its agency
// (and, with movimento, the movement was found): <prefixo>ACHADO (1),
// MBATIPDOCUMENTO, MBANUMDOCUMENTO, MBADIGITO, CONCONTAPLANO, CONNUMERO,
// CONDV, AGEBANCO, AGENUMERO, AGEDV.
QString CamposBancoPlanoAntigoEcontas(const QString &prefixo, bool movimento = true);
// The MBACOD of the first movement by key whose column ligacao is valor and
// whose account of the column lado has an agency.
QString PrimeiroMovimentoPlanoAntigoEcontas(const QString &ligacao, const QString &valor, const QString &lado);
// Whether the document's movement or account of the prefix was found, and
// the first 11 characters of that account's plan account ("" when not).
bool BancoAchadoPlanoAntigoEcontas(const RegistroEcontas &documento, const QString &prefixo);
QString ContaBancoPlanoAntigoEcontas(const RegistroEcontas &documento, const QString &prefixo);
QString DocumentoCredorEcontas(int tipoPessoa, const QString &cpf, const QString &cnpj);
QString ModalidadeEmpenhoEcontas(const QString &modalidade);   // "" for none of O, E, G
QString ModalidadeLicitacaoEcontas(const QString &modalidade);  // the court's code of LICMODALIDADE, "00" unlisted
QString ChaveLoteEcontas(const QString &prefixo, int digitos, int numero);

// Runs a builder's click over the run's period.
void ExecutaConstrutorEcontas(const DescricaoConstrutorEcontas &descricao, ContextoEcontas &ctx,
                              platform::Database &db);

// The columns of an entry without appropriation (bank and extra-budget
// movements): spheres, function to source fixed, document type "00",
// modality "0", fiscal document "09".
ColunasEcontas ColunasBancariasEcontas();

// The bank columns of an entry (BANCO, AGENCIA, CONTA_CORRENTE) from the bank
// account its document read (CONTIPO, AGEBANCO, AGENUMERO, AGEDV, CONNUMERO,
// CONDV): the agency's bank and the numbers with their digits, "000" and
// empty ones without an account; an account of CONTIPO 1 gives "000" and
// tipoUm. With porConta the row's own account (COD_CONTA, set before them)
// then decides: cash "1111101" gives bancoCaixa and caixa, any other bank
// account "11111" keeps them, every other account gives "000" and a blank.
struct RegraBancoEcontas {
    QString caixa;
    QString tipoUm;
    bool porConta = true;
    QString bancoCaixa = QStringLiteral("000");
};
ColunasEcontas ColunasBancoEcontas(const RegraBancoEcontas &regra);

// The period date boxes as the run's period (a pass's preparation); a box
// that holds no date ends the click before it reads.
void PeriodoDasCaixasEcontas(ContextoEcontas &ctx);

// The bank columns of one entry (BANCO, AGENCIA, CONTA_CORRENTE,
// TIPO_TRANSACAO, NUM_TRANSACAO) as a builder's rule works them out, from
// their fillers.
struct BancoEcontas {
    QString banco = QStringLiteral("000");
    QString agencia = QStringLiteral(" ");
    QString conta = QStringLiteral(" ");
    QString tipo = QStringLiteral("0");
    QString numero = QStringLiteral(" ");
};

// The number of a bank movement's document: its number and digit
// (MBANUMDOCUMENTO, MBADIGITO), cut to the column, and "semdoc  " for a
// movement whose number is eight blanks.
QString NumeroTransacaoEcontas(const RegistroEcontas &movimento);

// The bank-transfer builder ("nbtb").
DescricaoConstrutorEcontas TransferenciasBancariasEcontas();

// The builders of the module by button name; RegistraConstrutoresEcontas puts
// each into RotinasEcontas().
const std::vector<DescricaoConstrutorEcontas> &ConstrutoresEcontas();
const DescricaoConstrutorEcontas &ConstrutorEcontas(const QString &botao);
void RegistraConstrutoresEcontas();

// The pass of an expense document joined to its commitment (alias E), the
// commitment's appropriation, budget unit, programme, project or activity and
// cost centre, with the document's own fields and filter.
PasseConstrutorEcontas PasseDespesaEcontas(const QString &documentos, const QString &campos, const QString &filtro,
                                           const QString &ordem);

// The builders of the expense and revenue documents from 2015.
DescricaoConstrutorEcontas Liquidacao2015Econtas();
DescricaoConstrutorEcontas Empenho2015Econtas();
DescricaoConstrutorEcontas OrcamentoDespesa2015Econtas();
DescricaoConstrutorEcontas Pagamento2015Econtas();
DescricaoConstrutorEcontas Receita2015Econtas();
DescricaoConstrutorEcontas AnulacaoReceita2015Econtas();
// The annulments' entries from the events registry ("NBaREC").
DescricaoConstrutorEcontas AnulacaoReceitaEventosEcontas();

// The builders of payment reversals, revenue forecast, additional credits and
// remains to pay.
DescricaoConstrutorEcontas EstornoPagamentoEcontas();
DescricaoConstrutorEcontas OrcamentoReceitaEcontas();
DescricaoConstrutorEcontas CreditoAdicionalEcontas();
DescricaoConstrutorEcontas RestosPagarEcontas();
DescricaoConstrutorEcontas EstornoRestosPagarEcontas();

// The builders of the extra-budget movements from 2018.
DescricaoConstrutorEcontas PagamentoExtra2018Econtas();
DescricaoConstrutorEcontas ReceitaExtra2018Econtas();
// The extra-budget builders of the layouts before 2018 ("NBREX", "NBpEX"):
// no key and no type-090 row, the four-month period's code.
DescricaoConstrutorEcontas ReceitaExtraAntigaEcontas();
DescricaoConstrutorEcontas PagamentoExtraAntigoEcontas();

// The builders of the layout on the public-sector plan before 2015 ("NBrec",
// "NBEmp", "NBLiq", "NBOdesp", "nbpag"): no key and no type-090 row, the
// four-month period's code.
DescricaoConstrutorEcontas ReceitaPcaspEcontas();
DescricaoConstrutorEcontas EmpenhoPcaspEcontas();
DescricaoConstrutorEcontas LiquidacaoPcaspEcontas();
DescricaoConstrutorEcontas OrcamentoDespesaPcaspEcontas();
DescricaoConstrutorEcontas PagamentoPcaspEcontas();

// The event and standard history of a remains-to-pay payment by its expense
// element (characters 5 and 6 of the nature), and its liability account.
struct ElementoRestosEcontas {
    QString evento;
    QString historico;
    QString conta;
};
ElementoRestosEcontas ElementoRestosPagarEcontas(const QString &elemento, int exercicio);

// The pass of the remains-to-pay balances (a credit and a debit row per
// balance), shared by the remains-to-pay builder and the opening balances;
// the events of the recent balances are those of the year before the run's,
// or with exercicioSeguinte of the year after it.
PasseConstrutorEcontas SaldosRestosPagarEcontas(bool exercicioSeguinte = false);

// The opening-balance entries of the layout from 2018 ("Sal2018"): plan
// accounts, bank accounts, remains to pay; and the same builder with its
// remains-to-pay pass alone (the January opening of 2020).
DescricaoConstrutorEcontas SaldosIniciais2018Econtas();
DescricaoConstrutorEcontas SaldosIniciaisRestosEcontas();
// The builders of the budget expense on the old plan ("B100LQ", "B100aLQ",
// "B100EMP", "R100CEMP").
DescricaoConstrutorEcontas LiquidacaoPlanoAntigoEcontas();
DescricaoConstrutorEcontas AnulacaoLiquidacaoPlanoAntigoEcontas();
DescricaoConstrutorEcontas EmpenhoPlanoAntigoEcontas();
DescricaoConstrutorEcontas AnulacaoEmpenhoPlanoAntigoEcontas();
// The builders of the budget revenue, the approved budget and the additional
// credits on the old plan ("B100REC", "B100aREC", "B100ORC", "B100orec",
// "B100AC").
DescricaoConstrutorEcontas ReceitaPlanoAntigoEcontas();
DescricaoConstrutorEcontas AnulacaoReceitaPlanoAntigoEcontas();
DescricaoConstrutorEcontas OrcamentoDespesaPlanoAntigoEcontas();
DescricaoConstrutorEcontas OrcamentoReceitaPlanoAntigoEcontas();
DescricaoConstrutorEcontas CreditoAdicionalPlanoAntigoEcontas();

// The opening-balance entries of the layouts before 2018 ("NBSaldo"): the
// same three stages in the first four-month period only.
DescricaoConstrutorEcontas SaldosIniciaisAntigosEcontas();
// Its stages of the bank accounts' opening balances and of the remains to pay
// in a four-month period, shared by the old plan's opening balances.
PasseConstrutorEcontas SaldosBancariosIniciaisEcontas();
PasseConstrutorEcontas SaldosRestosQuadrimestreEcontas(bool exercicioSeguinte);
// The old plan's opening balances ("B100SAL"): bank, plan and remains-to-pay
// balances in the first four-month period, the balances of the period before
// carried forward in the others.
DescricaoConstrutorEcontas SaldosPlanoAntigoEcontas();

// The old-plan builders of budget payments and their reversals, remains-to-pay
// payments, extra-budget revenue and payments and bank transfers ("B100PG",
// "B100aPG", "B100RP", "B100REX", "B100PEX", "B100TB").
DescricaoConstrutorEcontas PagamentoPlanoAntigoEcontas();
DescricaoConstrutorEcontas EstornoPagamentoPlanoAntigoEcontas();
DescricaoConstrutorEcontas PagamentoRestosPlanoAntigoEcontas();
DescricaoConstrutorEcontas ReceitaExtraPlanoAntigoEcontas();
DescricaoConstrutorEcontas PagamentoExtraPlanoAntigoEcontas();
DescricaoConstrutorEcontas TransferenciaPlanoAntigoEcontas();
