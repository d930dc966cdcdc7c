#pragma once
// The registry pattern without its window: a registry is a description
// (table, key rule, columns, search fields, edit fields, checks, dependency
// checks, listing); CadastroLogica runs searches, sorting, the button actions
// and the save and delete checks over a RowSet. The window (TCadastroBase)
// only fills edits and calls it.
#include "platform/Currency.h"
#include "platform/RowSet.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

class QComboBox;
class QSqlRecord;
class QWidget;
namespace platform {
class Database;
class DataRecord;
}

namespace registries {

class TCadastroBase;
class TDBAuditor;

// Input positions of a Qt input mask, and the typed characters of a masked
// edit's shown text (literals and blanks left out).
int PosicoesDaMascara(const QString &mascara);
QString TextoSemLiterais(const QString &mascara, const QString &exibido);

// The digits of a text.
QString SoDigitos(const QString &texto);

// An amount as typed in a "#,##0.00" edit ("1.234,56", "10,5", "100.25").
// Throws ConversionError on anything else.
Currency ValorDigitado(const QString &texto);

// The nine search methods of the method combo.
const QStringList &ItensMetodo();
// The comparison of a method item (0 or no item: LIKE).
QString OperadorDoMetodo(int item);
// The methods of the windows where "Menor Igual" and "Maior Igual" compare
// with "=" and "Menor Que", "Maior Que" and "Difernete de" have no comparison
// (a search with them is refused).
QString OperadorSemDesigualdades(int item);
// The search value with the method's wildcards.
QString ValorDoMetodo(int item, const QString &valor);

// Rights of the registry buttons. Unset hooks grant everything.
struct AdaptadorDireitos {
    // titulo: the window's caption shown for it in the rights windows.
    std::function<void(const QString &janela, const QString &grupo, const QStringList &botoes, const QString &titulo)>
        declara;
    std::function<void(QWidget *janela, const QString &nomeJanela)> vincula;
    std::function<bool(const QString &janela, const QString &botao)> temDireito;
    // Shows the refusal and ends the handler silently when not granted.
    std::function<void(const QString &janela, const QString &botao)> exigeDireito;
};
void DefineAdaptadorDireitos(AdaptadorDireitos adaptador);
const AdaptadorDireitos &Direitos();
bool TemDireitoBotao(const QString &janela, const QString &botao);
void ExigeDireitoBotao(const QString &janela, const QString &botao);
extern const QString MensagemSemPermissao;

// The six buttons of every registry window: object name, caption, hint.
struct BotaoCadastro {
    QString nome;
    QString legenda;
    QString dica;
};
const std::vector<BotaoCadastro> &BotoesCadastro();
// The caption of a registry button by its object name (the name when unknown).
QString LegendaBotaoCadastro(const QString &nome);

// Character sizes of the CHAR and VARCHAR columns of a table, by column name.
std::map<QString, int> TamanhosDasColunas(platform::Database &db, const QString &tabela);

struct CampoBusca {
    QString titulo;
    QString coluna;
};

struct ColunaGrade {
    QString coluna;
    QString titulo;
    std::function<QString(const QVariant &)> exibe{};   // empty: the value's text
};

struct CampoEdicao {
    // Valor: an amount shown and typed as "#,##0.00" (1.234,56), stored exactly.
    enum Tipo { Texto, Inteiro, Memo, Lista, ListaLivre, Data, Valor };
    QString coluna;
    QString rotulo;
    Tipo tipo = Texto;
    bool maiusculas = false;
    bool minusculas = false;
    // Input mask of the edit (Qt form, "(00) 9999-9999;_"); the value stored is
    // what was typed without the mask's literals, none when nothing was typed.
    QString mascara{};
    bool oculto = false;
    bool chaveDigitada = false;   // enabled only while inserting
    bool somenteLeitura = false;
    // The typed text is punctuated and stored as its digits: the column's
    // size does not bound the edit.
    bool comPontuacao = false;
    QStringList itens{};          // Lista: item i stores valores[i]
    QVariantList valores{};
    std::function<QVariant(const QString &)> valorDoTexto{};   // ListaLivre/Lista typed text
    // Fills a list from the database when the window is built; its items'
    // data are then the stored values.
    std::function<void(QComboBox *, platform::Database &)> preenche{};
    bool soDigitos = false;       // only digits can be typed
    // Filled on the left with zeros to this many characters when the edit is
    // left and on Enter ("7" becomes "07", an empty code "00").
    int zeros = 0;
    bool cnpj = false;            // leaving the edit checks the CNPJ
    bool enterFocaSalvar = false; // Enter in the memo moves to btnsalvar
    // The stored value as the edit shows it (empty: its text).
    std::function<QString(const QVariant &)> exibe{};
    // Characters of the shown value that are not stored ("." of a code shown
    // with dots): the edit holds the plain text while it has the focus.
    QString separadores{};
    // The stored characters an edit with separators takes at most (a longer
    // stored value is shown and kept whole).
    int tamanho = 0;
    // Leaving the edit with a shorter trimmed text shows the message and keeps
    // the focus there.
    int minimoAoSair = 0;
    QString mensagemMinimo{};
};

// A code edit with a look-up button and a read-only box showing the name of
// the row the code names, refreshed on every change of the code. The button
// and Enter in the code edit while the name is empty open a registry as a
// picker.
struct ConsultaCadastro {
    QString coluna;            // the code edit
    QString nome;              // object names: "edtNome" + nome, "btn" + nome
    QString sql;               // :PARAM1 the code; its first column is the name shown
    bool codigoNumerico = false;   // the code as a number (0 when it is none)
    QString seletor;           // registry opened as a picker
    int digitos = 0;           // a picked key written with this many digits (0: as a number)
    bool semEscolhaZera = false;   // no pick writes 0 in that format ("00")
    // After each look-up, with the row found (nullptr when none).
    std::function<void(TCadastroBase &, const QSqlRecord *)> aoConsultar;
    // Enter in the code edit while the name is shown (empty: the usual Enter).
    std::function<void(TCadastroBase &)> enterComNome;
    // After a pick has written its code into the edit.
    std::function<void(TCadastroBase &)> aposEscolher;
    // The picker hands back a text key (CodigoEscolhido; nothing when empty).
    bool escolhaTexto = false;
    // Runs on the picker before it shows (its filters, its field box).
    std::function<void(TCadastroBase &)> preparaSeletor;
    // An emptied code leaves the name shown as it was.
    bool vazioMantemNome = false;
};

ConsultaCadastro NovaConsulta(const QString &coluna, const QString &nome, const QString &sql, const QString &seletor,
                              int digitos = 0, bool semEscolhaZera = false, bool codigoNumerico = false);

// A calculated display field of a data set: its name and its text, computed
// from the current record.
struct CampoCalculado {
    QString nome;
    std::function<QString(platform::Database &, const platform::DataRecord &)> texto;
};

// The change log of a registry's data set: the name of the audited table in
// LOGDATABASE, its auditor, the key field marked in update texts and the
// calculated fields that take part after the stored ones. An empty table
// name: nothing is logged.
struct LogCadastro {
    QString tabela;
    std::function<TDBAuditor &()> auditor;
    QString campoChave;
    std::vector<CampoCalculado> calculados;
    bool ativo() const { return !tabela.isEmpty(); }
};

struct Dependencia {
    QString sql;        // with :PARAM1, the record's key
    QString mensagem;
    QStringList colunas{};   // PARAM1, PARAM2... from these columns instead of the key
    QString foco{};          // control focused after the refusal ("btnincluir")
};

enum class RegraChave { Nenhuma, Procedimento, MaiorMaisUm, UltimoDaListagemMaisUm, Digitada };

struct ContextoCadastro;
using Checagem = std::function<void(ContextoCadastro &)>;

struct DescricaoCadastro {
    QString classe;          // window class, "TBanco"
    QString titulo;          // caption
    QString tabela;
    QString sqlBase;         // "SELECT * FROM BANCO"
    QString chave;
    bool chaveTexto = false;
    QString grupoDireitos;   // empty: no buttons under rights
    QStringList botoesDireitos{QStringLiteral("btnincluir"), QStringLiteral("btnalterar"), QStringLiteral("btnexcluir"),
                               QStringLiteral("btnsalvar"), QStringLiteral("btncancelar"), QStringLiteral("btnimprimir")};
    QStringList botoesOcultos;   // start hidden (rights may show them)
    std::vector<CampoBusca> camposBusca;   // item 0 the name column, 1 the code column
    QString textoInicialCampo;
    std::vector<ColunaGrade> grade;
    std::vector<CampoEdicao> edicao;
    std::vector<std::pair<QString, QString>> obrigatorios;   // data set's own required fields, labels
    QString focoInsercao, focoEdicao;

    bool modoEscolha = true;
    bool perguntaSalvar = false;
    QString perguntaExcluir;
    bool excluirNunca = false;
    std::vector<Dependencia> dependencias;
    std::vector<Checagem> checagens;   // run in order before the post
    std::vector<Checagem> derivados;   // after the key rule: columns set from others
    RegraChave regraChave = RegraChave::Nenhuma;
    QString procedimentoChave;         // SP_GEN_..._ID
    QString geradorAjuste;             // generator set to the highest key after a post
    // What follows a post and a cancel (registries differ): show the search
    // page after a post, pick the saved record in a picker, show the search
    // page after a cancel.
    bool consultaAposSalvar = true;
    bool escolheAposSalvar = true;
    bool consultaAposCancelar = true;
    bool ordenaLocal = false;          // title clicks sort the loaded rows
    bool buscaSemDobrar = false;       // the column compared as stored, the value not upper-cased
    std::function<QString(int)> operadorDoMetodo;   // empty: OperadorDoMetodo
    std::function<void(ContextoCadastro &)> imprime;
    // The field combo's column per item (empty: camposBusca[item]); with
    // ordemSegueCampo the listing order follows the chosen column.
    std::function<QString(int)> campoDoItem;
    bool ordemSegueCampo = false;
    bool escSempreFecha = false;   // Esc closes on either page, a pending edit dropped
    bool gradeAbreCadastro = true;   // double click and Enter in the grid show the data page
    // The first search column when the window opens (empty: camposBusca[0]).
    QString campoInicial;
    // Enter in the search text first takes the column of the field combo's
    // item (no item selected: the column stays).
    bool campoLidoNaPesquisa = false;
    std::vector<ConsultaCadastro> consultas;
    // Columns whose values are kept when an edit begins (ValoresAnteriores).
    QStringList chaveComposta;
    // Values of a new record.
    std::vector<std::pair<QString, QVariant>> valoresNovos;
    bool cancelarPergunta = true;   // btncancelar asks "Deseja cancelar operação?"
    bool releAposSalvar = false;    // the listing is read again after a post
    // A condition that a picker's listing and searches keep ("NATTIPO = 1").
    QString condicaoSeletor;
    QString mensagemExcluirNunca;   // empty: the dependency message
    // The record's dependants deleted with it, in the one transaction of the
    // record's delete: a refused delete keeps both.
    std::function<void(ContextoCadastro &)> excluiJunto;
    // Refusals before an edit begins and before the deletion question.
    std::vector<Checagem> antesDeAlterar, antesDeExcluir;
    // Refusals of btnsalvar before the post and its save question.
    std::vector<Checagem> antesDeSalvar;
    // The search value built from the typed text for a column (empty: the
    // whole text).
    std::function<QString(const QString &coluna, const QString &texto)> textoDaBusca;
    // Inserts, changes and deletes of the data set go to the change log, each
    // in the one transaction of its write.
    LogCadastro log;
};

// What a check sees.
struct ContextoCadastro {
    platform::Database &db;
    platform::RowSet &dados;
    const DescricaoCadastro &descricao;
    QVariant CodigoAnterior;
    std::function<void(const QString &)> foca;
    QString nomeEntidade;
    QVariantMap ValoresAnteriores;
};

// Refusal of a check: message, focus, silent abort.
[[noreturn]] void Recusa(ContextoCadastro &ctx, const QString &campo, const QString &mensagem);
// Check builders used by the registries.
Checagem ExigePreenchido(const QString &campo, const QString &mensagem, const QString &foco = {});
// Refuses a key that another record holds: in insert any hit, in edit a hit
// other than CodigoAnterior. sql has :PARAM1. soInsercao: only while inserting.
Checagem CodigoUnico(const QString &campo, const QString &sql, const QString &mensagem, bool soInsercao = false,
                     bool positivoApenas = false);

// Fills a non-empty value on the left with zeros to n characters.
Checagem CompletaZeros(const QString &campo, int n);
// Refuses a value for which sql (:PARAM1 the value; as a number when
// numerico, 0 when it is none) finds no row or an empty first column.
Checagem ExisteNaConsulta(const QString &campo, const QString &sql, const QString &mensagem, bool numerico = false);
// Refuses a record whose columns (PARAM1, PARAM2... in order) another record
// holds; in edit, values equal to those the record had when its edit began pass.
Checagem RegistroUnico(const QStringList &campos, const QString &sql, const QString &mensagem, const QString &foco);

QString MontaSqlListagem(const QString &sqlBase, const QString &ordem);
// The search statement; the column and operator must come from the registry's lists.
QString MontaSqlPesquisa(const QString &sqlBase, const QString &coluna, const QString &operador, const QString &ordem,
                         bool dobrar);

class CadastroLogica {
public:
    CadastroLogica(platform::Database &db, const DescricaoCadastro &descricao);

    const DescricaoCadastro &descricao() const { return m_descricao; }
    platform::RowSet &dados() { return m_dados; }
    platform::Database &db() { return m_db; }

    QString CampoPesquisa, OperadorPesquisa, OrdemPesquisa, ValorPesquisa;
    QVariant CodigoAnterior;
    QVariantMap ValoresAnteriores;
    // A statement of its own for the initial listing (with its ORDER BY).
    QString sqlListagemInicial;
    QVariantMap parametrosListagemInicial;
    int itemMetodo = 0;
    QString nomeEntidade;
    bool emSeletor = false;   // a picker: condicaoSeletor holds
    // The next save asks no question (ends with that save).
    bool SalvarSemPerguntar = false;
    // The statement the listing and the searches start from.
    QString sqlBase() const;
    // Marked sort column and direction.
    QString colunaMarcada;
    bool marcaDescendente = false;

    void listagemInicial();
    void escolheCampo(int item);
    void escolheMetodo(int item);
    // True when the result holds rows.
    bool pesquisa(const QString &texto);
    // A click on a column title; returns the column's title for the field combo.
    void ordenaPorTitulo(const QString &coluna);

    void incluir();
    void alterar();
    void excluir();
    void salvar();
    // False when the user answered No (the record stays in edit).
    bool cancelar(bool pergunta = true);
    QVariant chaveAtual() const;

    std::function<void(const QString &)> foca;
    // Called after a save, to pick in a picker.
    std::function<void()> aposGravar;

    ContextoCadastro contexto();

private:
    QString operadorDo(int item) const;
    void antesDeGravar();
    void ajustaGerador();
    void depoisDeGravar();
    void antesDeExcluir();
    void defineSql(const QString &sql, const QVariantMap &parametros = {});

    platform::Database &m_db;
    QVariantMap m_parametros;
    const DescricaoCadastro &m_descricao;
    platform::RowSet m_dados;
};

}
