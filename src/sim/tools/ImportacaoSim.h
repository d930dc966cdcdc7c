#pragma once
// The frame of the SIM file imports (payroll .CPF, patrimony .PAT): the kinds
// described as data (file prefix, table, fields by position), the reading of
// a file through the separated-file reader, the insert of a record with its
// refusal classified, the findings, the counters and gauges of the window,
// and the register rows and copies of the imported files.
//
// A run is one transaction: its deletions, rows, findings and register rows
// are committed together once every file is in and the copies are in place;
// a run that stops (a message, a database error, a bad field, a failed copy)
// leaves tables, register and output folder as they were.
#include "platform/Currency.h"
#include "platform/CsvReader.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Database;
class Query;
class Transaction;
}

// --- Kinds ---------------------------------------------------------------------

// One field of a record kind: its position is its place in the kind's list.
struct CampoImportacaoSim {
    QString coluna;               // column that receives the field ("" : not stored)
    platform::CsvField formato;   // declared type and width
};

inline CampoImportacaoSim texto(const char *coluna, int largura)
{
    return {QString::fromLatin1(coluna), {platform::CsvType::Text, largura}};
}
inline CampoImportacaoSim inteiro(const char *coluna, int largura = 0)
{
    return {QString::fromLatin1(coluna), {platform::CsvType::Integer, largura}};
}
// A day YYYYMMDD.
inline CampoImportacaoSim dia(const char *coluna)
{
    return {QString::fromLatin1(coluna), {platform::CsvType::Date, 0}};
}
// A month YYYYMM.
inline CampoImportacaoSim mesAno(const char *coluna)
{
    return {QString::fromLatin1(coluna), {platform::CsvType::Month, 0}};
}
inline CampoImportacaoSim decimal(const char *coluna)
{
    return {QString::fromLatin1(coluna), {platform::CsvType::Decimal, 0}};
}

struct TipoImportacaoSim {
    QString prefixo;             // "FP": file <KK><YYYY><MM>.<EXT>
    QString codigo;              // "958": CODARQ of the register row
    QString tabela;              // "SIM_FP958"
    QString titulo;              // Label1 while the file is read
    QString passo;               // Label2 ("1/6")
    QString nome;                // NOME of the register row
    std::vector<CampoImportacaoSim> campos;
    QString colunaCompetencia;   // receives the competence ("" : the line carries it)
    QString tpEnvio;             // TPENVIO of every row ("" : not set)
    // Fields whose value the import replaces (position, value), such as the
    // record code of a kind that always stores its own.
    std::vector<std::pair<int, QVariant>> fixos;
    // The file's extension when it is not the run's.
    QString extensao;
    // Every row gets the run's governo in GOVERNO.
    bool comGoverno = true;
    // An empty text field is stored as an empty text (not as null).
    bool textoVazio = false;
    // Fields that may follow the last one, not read.
    int camposNaoLidos = 0;
};

// The kind's fields as the reader checks them: by position, named by their
// column, the fields not read after them.
platform::CsvLayout LeiauteImportacaoSim(const TipoImportacaoSim &tipo);

// A kind of table SIM_<prefixo><codigo>, its competence column <prefixo>_COMPETENCIA
// (none when the line carries the competence).
TipoImportacaoSim TipoImportacaoSimDe(const char *prefixo, const char *codigo, const QString &titulo,
                                      const char *passo, const QString &nome, std::vector<CampoImportacaoSim> campos,
                                      bool comCompetencia = true);

// --- Context -------------------------------------------------------------------

struct ContextoImportacaoSim {
    QString competencia;   // MMYYYY
    QString pastaOrigem;   // folder of the files to import
    QString pastaSaida;    // output folder of the competence
    int governo = 0;
    // The governo of the import's findings (none: 0, the whole entity's).
    std::optional<int> governoAchados() const { return governo > 0 ? std::optional<int>(governo) : std::nullopt; }

    // What the window shows; each may be empty.
    std::function<void(const QString &titulo, const QString &passo)> mostraArquivo;   // Label1, Label2
    std::function<void(int analisados)> mostraAnalisados;                              // Edit2
    std::function<void(int erros)> mostraErros;                                        // Edit3
    std::function<void(const QString &chave)> mostraChave;                            // Edit4
    std::function<void(int porcento)> progressoArquivo;                                // Gauge1
    std::function<void(int porcento)> progressoGeral;                                  // Gauge2
    std::function<void()> processaEventos;
    // The path of a source file by its name (the folder's entry of that name
    // when empty).
    std::function<QString(const QString &nome)> localiza;

    QString ano() const { return competencia.mid(2, 4); }
    QString mes() const { return competencia.left(2); }
    // <KK><YYYY><MM>.<EXT>
    QString nomeArquivo(const QString &prefixo, const QString &extensao) const
    {
        return prefixo + ano() + mes() + u'.' + extensao;
    }
};

// --- Shared routines -----------------------------------------------------------

// One SIM_ERROS row with the seven columns bound (OCORRENCIA3 stays null);
// counts and shows nothing. A database error reaches the caller.
void GravaErroImportacaoSim(platform::Database &db, const QString &tabela, const QString &relacao,
                            const QString &campo, const QString &erro, const QString &ocorrencia1,
                            const QString &ocorrencia2, int linha, std::optional<int> governo = std::nullopt);

// Copies one file to the destination path, replacing a file of that name.
// Throws FileError.
void CopiaArquivoComProgresso(const QString &arquivo, const QString &destino);

// True when the two folders are one directory (the same text or the same
// place once resolved).
bool MesmaPastaSim(const QString &a, const QString &b);

// True when the database holds a constraint of that name.
bool RestricaoExisteSim(platform::Database &db, const QString &nome);

// Runs each schema statement when the check says it is needed; a refused one
// is rolled back and ignored.
struct AlteracaoEsquemaSim {
    QString sql;
    std::function<bool(platform::Database &)> necessaria;
};
void AplicaEsquemaSim(platform::Database &db, const std::vector<AlteracaoEsquemaSim> &alteracoes);
// "ALTER TABLE <t> ADD <c> <tipo>", needed when the column is missing.
AlteracaoEsquemaSim AdicionaColunaSim(const QString &tabela, const QString &coluna, const QString &tipo);

// A message box of the imports (no caption, information icon).
void MensagemImportacaoSim(const QString &texto);
// The message, then a silent abort of the run.
[[noreturn]] void ParaImportacaoSim(const QString &texto);
// A Yes/No question captioned "Confirmação", Yes the default; No ends the run silently.
void ConfirmaImportacaoSim(const QString &texto);
// A refusal that names a duplicate key (the database's "PRIMARY or UNIQUE KEY").
bool ChaveDuplicadaSim(const QString &mensagemBanco);

// --- The run -------------------------------------------------------------------

// One record of a file being imported: its converted fields and the values
// bound to the kind's columns.
class RegistroImportacaoSim {
public:
    RegistroImportacaoSim(const platform::CsvFile &arquivo, int indice, const TipoImportacaoSim &tipo);

    int linhaArquivo() const;
    // Field `posicao` (1-based) as declared; QVariant() for an empty number.
    QVariant valor(int posicao) const;
    QString texto(int posicao) const { return valor(posicao).toString(); }
    Currency dinheiro(int posicao) const;
    // Replaces the value bound for a field (such as a text cut by the kind).
    void define(int posicao, const QVariant &valor);
    // Binds a column that no field of the line fills (a part of a field).
    void acrescenta(const QString &coluna, const QVariant &valor) { m_extras.emplace_back(coluna, valor); }
    const std::vector<std::pair<QString, QVariant>> &extras() const { return m_extras; }

    const TipoImportacaoSim &tipo() const { return m_tipo; }

private:
    const TipoImportacaoSim &m_tipo;
    std::vector<QVariant> m_valores;
    std::vector<std::pair<QString, QVariant>> m_extras;
    int m_linha;
};

class ImportacaoSim {
public:
    // extensao: "CPF" or "PAT"; arquivosDoTotal: the divisor of Gauge2.
    ImportacaoSim(ContextoImportacaoSim &ctx, platform::Database &db, QString extensao, int arquivosDoTotal);
    ~ImportacaoSim();

    ContextoImportacaoSim &contexto() { return m_ctx; }
    platform::Database &banco() { return m_db; }

    // Starts the run's transaction (after the schema statements).
    void inicia();
    // <pastaOrigem>/<KK><YYYY><MM>.<EXT>
    QString caminhoOrigem(const QString &prefixo) const;
    bool existeNaOrigem(const QString &prefixo) const;
    platform::CsvFile le(const QString &prefixo) const;
    // The kind's file (its own extension, when it has one).
    QString caminhoOrigem(const TipoImportacaoSim &tipo) const;
    platform::CsvFile le(const TipoImportacaoSim &tipo) const;

    // Reads a file and walks its records: resets LinhasImportadas, shows the
    // kind's title, calls `importa` for each record `tomado` accepts (all when
    // empty) after counting it, updates the gauges and lets window messages run.
    // Returns the records taken.
    using Importa = std::function<void(RegistroImportacaoSim &)>;
    using Tomado = std::function<bool(const platform::CsvFile &, int indice)>;
    // A record whose fields are not what the kind declares (when set, instead
    // of the CsvFieldError): told the file, the record and the error.
    using Falha = std::function<void(const platform::CsvFile &, int indice, const platform::CsvFieldError &)>;
    int importaArquivo(const TipoImportacaoSim &tipo, bool contaAnalisados, const Importa &importa,
                       const Tomado &tomado = {}, const Falha &falha = {});
    // Gauge1 over every line read, taken or not (false: the taken ones).
    void progressoPorLinhaLida(bool todas) { m_progressoPorLinhaLida = todas; }
    // The same on a file already read.
    int importaArquivo(const platform::CsvFile &arquivo, const TipoImportacaoSim &tipo, bool contaAnalisados,
                       const Importa &importa, const Tomado &tomado = {}, const Falha &falha = {});
    // Checks a whole file before anything of the run is stored: its code
    // page, and for each record `tomado` accepts (all when empty) the kind's
    // field count and every field's type, width, date or number. A mandatory
    // file (when present) must yield a record. Throws CsvFieldError naming
    // file, line and field; the run then stores nothing.
    void verificaArquivo(const TipoImportacaoSim &tipo, const Tomado &tomado, bool obrigatorio = false) const;
    // The rule of most kinds: a record whose first field is 3 characters long.
    static bool primeiroCampoDeTres(const platform::CsvFile &arquivo, int indice);

    // Inserts the record's row; the database's text when it refuses it. The
    // kind's statement is prepared once per run.
    std::optional<QString> insere(const RegistroImportacaoSim &registro);

    // One finding (GravaErroImportacaoSim) at the current LinhasImportadas.
    void achado(const QString &tabela, const QString &relacao, const QString &campo, const QString &erro,
                const QString &ocorrencia1, const QString &ocorrencia2);
    void achadoNaLinha(int linha, const QString &tabela, const QString &relacao, const QString &campo,
                       const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2);
    void contaErro(int quantos = 1);

    // The file is copied into the output folder and registered when the run ends.
    void registraArquivo(const TipoImportacaoSim &tipo, int linhas, std::optional<Currency> somatorio);
    // Marks a file as processed: ArquivosImportados + 1 and Gauge2.
    void arquivoProcessado();
    void defineArquivosImportados(int n);

    // Replaces the output folder's files of the competence (the mask ??<YYYY><MM>.<EXT>)
    // by the copies of the registered files, then commits. naoExcluido is told
    // of an old file that could not be removed. Throws (nothing changed) on failure.
    void conclui(const std::function<void(const QString &arquivo)> &naoExcluido);
    // Commits a run that copies no file.
    void confirma();

    int totalAnalisados() const { return m_totalAnalisados; }
    int totalErros() const { return m_totalErros; }
    int linhasImportadas() const { return m_linhasImportadas; }
    int arquivosImportados() const { return m_arquivosImportados; }

private:
    struct Copia {
        QString origem;
        QString nome;
    };
    void mostraContadores();

    ContextoImportacaoSim &m_ctx;
    platform::Database &m_db;
    QString m_extensao;
    int m_arquivosDoTotal;
    std::unique_ptr<platform::Transaction> m_transacao;
    // The insert of each table, with the columns it was prepared for.
    struct Insercao {
        QStringList colunas;
        std::unique_ptr<platform::Query> consulta;
    };
    std::map<QString, Insercao> m_insercoes;
    std::vector<Copia> m_copias;
    int m_totalAnalisados = 0;
    int m_totalErros = 0;
    int m_linhasImportadas = 0;
    int m_arquivosImportados = 0;
    bool m_progressoPorLinhaLida = false;
};
