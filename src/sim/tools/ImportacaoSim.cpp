/*
 * Carries what the SIM imports share: describing a file kind, checking its records, inserting them
 * and placing the files in the output folder along with the commit. A run calls inicia first, then
 * verificaArquivo, importaArquivo and registraArquivo for its kinds, and conclui last.
 * importaArquivo turns each record taken into a RegistroImportacaoSim and hands it to the caller's
 * function, which can call insere and report a refusal through achado. registraArquivo merely
 * queues the copy; conclui makes the copies and commits, and puts the folder back if something
 * fails before the commit is done.
 */
#include "ImportacaoSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "sim/core/SimArquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

// --- Kinds ---------------------------------------------------------------------

TipoImportacaoSim TipoImportacaoSimDe(const char *prefixo, const char *codigo, const QString &titulo,
                                      const char *passo, const QString &nome, std::vector<CampoImportacaoSim> campos,
                                      bool comCompetencia)
{
    // "BP" and "980" give the table SIM_BP980 and the column BP_COMPETENCIA. Without
    // comCompetencia the column name stays empty, and insere then leaves the competence out.
    // Members not set here keep their defaults for the caller to change, as patrimonio does with
    // tpEnvio.
    TipoImportacaoSim t;
    t.prefixo = QString::fromLatin1(prefixo);
    t.codigo = QString::fromLatin1(codigo);
    t.tabela = QStringLiteral("SIM_") + t.prefixo + t.codigo;
    t.titulo = titulo;
    t.passo = QString::fromLatin1(passo);
    t.nome = nome;
    t.campos = std::move(campos);
    if (comCompetencia)
        t.colunaCompetencia = t.prefixo + QStringLiteral("_COMPETENCIA");
    return t;
}

// --- Shared routines -----------------------------------------------------------

void GravaErroImportacaoSim(platform::Database &db, const QString &tabela, const QString &relacao,
                            const QString &campo, const QString &erro, const QString &ocorrencia1,
                            const QString &ocorrencia2, int linha, std::optional<int> governo)
{
    // An empty text is stored as such, not as null; OCORRENCIA3 stays null.
    const auto t = [](const QString &s) { return s.isNull() ? QStringLiteral("") : s; };
    InsereErroSim(db, QVariant(), t(tabela), t(relacao), t(campo), t(erro), t(ocorrencia1), t(ocorrencia2), linha, governo);
}

// QFile::copy refuses an existing target, hence the removal first, which also clears what an
// interrupted run left under that name. The old target is gone even if the copy then fails, so
// conclui copies to temporary names.
void CopiaArquivoComProgresso(const QString &arquivo, const QString &destino)
{
    QFile::remove(destino);
    if (!QFile::copy(arquivo, destino))
        throw FileError(QStringLiteral("Não foi possível copiar %1 para %2").arg(arquivo, destino));
}

// Compares the cleaned texts, then the absolute paths, then the real paths with links resolved.
// "/sim/out/" and "/sim/x/../out" already match in the first step.
bool MesmaPastaSim(const QString &a, const QString &b)
{
    if (QDir::cleanPath(a) == QDir::cleanPath(b))
        return true;
    const QFileInfo fa(a), fb(b);
    if (QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath()))
        return true;
    // canonicalFilePath is empty for a path that does not exist; without the test two different
    // missing folders would count as the same.
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

// Firebird keeps unquoted identifiers in upper case, so the name is raised before it is looked up
// in the catalogue.
bool RestricaoExisteSim(platform::Database &db, const QString &nome)
{
    return db.exists(QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = :NOME"),
                     {{QStringLiteral("NOME"), nome.toUpper()}});
}

// Each condition is asked after the earlier statements have run, so an entry may depend on the one
// before it. An entry without a condition always runs.
void AplicaEsquemaSim(platform::Database &db, const std::vector<AlteracaoEsquemaSim> &alteracoes)
{
    for (const AlteracaoEsquemaSim &a : alteracoes) {
        if (!a.necessaria || a.necessaria(db))
            db.execSchema(a.sql);
    }
}

// Builds the entry and runs nothing yet. The lambda copies both names because it is called after
// this function has returned. A missing table or an existing column answers false, so the
// statement can be offered on each run.
AlteracaoEsquemaSim AdicionaColunaSim(const QString &tabela, const QString &coluna, const QString &tipo)
{
    return {QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(tabela, coluna, tipo),
            [tabela, coluna](platform::Database &db) {
                return db.tableExists(tabela) && !db.columnExists(tabela, coluna);
            }};
}

void MensagemImportacaoSim(const QString &texto)
{
    platform::prompt().message(QString(), texto, platform::PromptIcon::Information);
}

// Callers rely on this not returning: the patrimony import goes straight on to read the row whose
// absence it has just reported.
void ParaImportacaoSim(const QString &texto)
{
    MensagemImportacaoSim(texto);
    platform::silentAbort();
}

// Returning means yes. A no leaves through silentAbort, so callers have no result to test.
void ConfirmaImportacaoSim(const QString &texto)
{
    if (!platform::prompt().question(QStringLiteral("Confirmação"), texto, true, platform::PromptIcon::Question))
        platform::silentAbort();
}

// Firebird words both cases as "violation of PRIMARY or UNIQUE KEY constraint", so a repeated
// unique key counts as a duplicate too. The match is case-sensitive.
bool ChaveDuplicadaSim(const QString &mensagemBanco)
{
    return mensagemBanco.contains(QLatin1String("PRIMARY"));
}

// --- Records -------------------------------------------------------------------

platform::CsvLayout LeiauteImportacaoSim(const TipoImportacaoSim &tipo)
{
    // The columns follow the order of campos, which must be the order of the fields in the file.
    platform::CsvLayout leiaute;
    leiaute.columns.reserve(tipo.campos.size());
    for (const CampoImportacaoSim &c : tipo.campos)
        leiaute.columns.push_back({c.coluna, c.formato});
    leiaute.unread = tipo.camposNaoLidos;
    return leiaute;
}

RegistroImportacaoSim::RegistroImportacaoSim(const platform::CsvFile &arquivo, int indice,
                                             const TipoImportacaoSim &tipo)
    : m_tipo(tipo), m_linha(arquivo.record(indice).line)
{
    // The whole record is checked before the first value is taken; a bad field throws here, and no
    // record comes into being.
    arquivo.checkRecord(indice, LeiauteImportacaoSim(tipo));
    m_valores.reserve(tipo.campos.size());
    for (std::size_t i = 0; i < tipo.campos.size(); ++i) {
        const CampoImportacaoSim &c = tipo.campos[i];
        m_valores.push_back(arquivo.value(indice, int(i) + 1, c.formato, c.coluna));
    }
    // Comes last, so that a fixed value replaces what the file holds at that position.
    for (const auto &[posicao, valor] : tipo.fixos)
        define(posicao, valor);
}

int RegistroImportacaoSim::linhaArquivo() const
{
    return m_linha;
}

// Position 1 is the first field, so valor(19) reads index 18. A position out of range, 0 included,
// gives an invalid QVariant and no error.
QVariant RegistroImportacaoSim::valor(int posicao) const
{
    return posicao >= 1 && posicao <= int(m_valores.size()) ? m_valores[std::size_t(posicao - 1)] : QVariant();
}

Currency RegistroImportacaoSim::dinheiro(int posicao) const
{
    return Currency::fromVariant(valor(posicao));
}

// A position out of range is ignored and adds no field; values for further columns travel in
// extras().
void RegistroImportacaoSim::define(int posicao, const QVariant &valor)
{
    if (posicao >= 1 && posicao <= int(m_valores.size()))
        m_valores[std::size_t(posicao - 1)] = valor;
}

// --- The run -------------------------------------------------------------------

ImportacaoSim::ImportacaoSim(ContextoImportacaoSim &ctx, platform::Database &db, QString extensao,
                             int arquivosDoTotal)
    : m_ctx(ctx), m_db(db), m_extensao(std::move(extensao)), m_arquivosDoTotal(arquivosDoTotal)
{
}

// Destroying the unique_ptr members needs the complete platform types, which are known in this
// place.
ImportacaoSim::~ImportacaoSim() = default;

// Statements before this call are outside the run's transaction. If it is left out, conclui and
// confirma skip the commit.
void ImportacaoSim::inicia()
{
    m_transacao = std::make_unique<platform::Transaction>(m_db);
}

// localiza, when set, decides the place alone and pastaOrigem is not consulted.
QString ImportacaoSim::caminhoOrigem(const QString &prefixo) const
{
    const QString nome = m_ctx.nomeArquivo(prefixo, m_extensao);
    return m_ctx.localiza ? m_ctx.localiza(nome) : QDir(m_ctx.pastaOrigem).filePath(nome);
}

// An extension set in the kind wins over the run's own.
QString ImportacaoSim::caminhoOrigem(const TipoImportacaoSim &tipo) const
{
    const QString nome = m_ctx.nomeArquivo(tipo.prefixo, tipo.extensao.isEmpty() ? m_extensao : tipo.extensao);
    return m_ctx.localiza ? m_ctx.localiza(nome) : QDir(m_ctx.pastaOrigem).filePath(nome);
}

platform::CsvFile ImportacaoSim::le(const TipoImportacaoSim &tipo) const
{
    return platform::CsvFile::read(caminhoOrigem(tipo));
}

bool ImportacaoSim::existeNaOrigem(const QString &prefixo) const
{
    return QFileInfo(caminhoOrigem(prefixo)).isFile();
}

platform::CsvFile ImportacaoSim::le(const QString &prefixo) const
{
    return platform::CsvFile::read(caminhoOrigem(prefixo));
}

// A rehearsal of importaArquivo: it builds each record taken and drops it, so a bad field in the
// last line shows before the first row is written. A file that is not there passes. Without tomado
// all records are taken.
void ImportacaoSim::verificaArquivo(const TipoImportacaoSim &tipo, const Tomado &tomado, bool obrigatorio) const
{
    const platform::CsvFile arquivo = le(tipo);
    if (!arquivo.exists())
        return;
    const QString nadaGravado = QStringLiteral("\nA importação foi cancelada e nada foi gravado.");
    try {
        arquivo.checkText();
        const platform::CsvLayout leiaute = LeiauteImportacaoSim(tipo);
        int tomados = 0;
        for (int i = 0; i < arquivo.size(); ++i) {
            if (tomado && !tomado(arquivo, i)) {
                // Skipped by its first field, yet whole.
                arquivo.checkFields(i, leiaute);
                continue;
            }
            ++tomados;
            RegistroImportacaoSim registro(arquivo, i, tipo);
        }
        // A file made up of skipped records alone fails here just as an empty one does.
        if (obrigatorio && tomados == 0)
            throw platform::CsvFieldError(
                QStringLiteral("Arquivo %1: nenhum registro %2 no arquivo obrigatório")
                    .arg(arquivo.fileName(), tipo.codigo));
    } catch (const platform::CsvFieldError &e) {
        // The added text promises that nothing was saved, so the check has to run before the
        // import commits.
        throw platform::CsvFieldError(e.message() + nadaGravado);
    }
}

// Exactly three characters are taken, "980" for example; an empty or longer first field means
// skip. The text is not compared with the kind's code.
bool ImportacaoSim::primeiroCampoDeTres(const platform::CsvFile &arquivo, int indice)
{
    return arquivo.text(indice, 1).size() == 3;
}

void ImportacaoSim::mostraContadores()
{
    if (m_ctx.mostraAnalisados)
        m_ctx.mostraAnalisados(m_totalAnalisados);
    if (m_ctx.mostraErros)
        m_ctx.mostraErros(m_totalErros);
}

int ImportacaoSim::importaArquivo(const TipoImportacaoSim &tipo, bool contaAnalisados, const Importa &importa,
                                  const Tomado &tomado, const Falha &falha)
{
    return importaArquivo(le(tipo), tipo, contaAnalisados, importa, tomado, falha);
}

// Returns the records taken, whether or not the database accepted them. falha decides what a bad
// field does: with it the record is reported and the loop goes on, without it the CsvFieldError
// ends the run.
int ImportacaoSim::importaArquivo(const platform::CsvFile &arquivo, const TipoImportacaoSim &tipo,
                                  bool contaAnalisados, const Importa &importa, const Tomado &tomado,
                                  const Falha &falha)
{
    // A file that is no windows-1252 text, or misplaces a quote, ends the
    // run before its first record.
    arquivo.checkText();
    const platform::CsvLayout leiaute = LeiauteImportacaoSim(tipo);
    // Starts again with each file, since achado uses this counter as the line of a finding.
    m_linhasImportadas = 0;
    if (m_ctx.progressoArquivo)
        m_ctx.progressoArquivo(0);
    if (m_ctx.mostraArquivo)
        m_ctx.mostraArquivo(tipo.titulo, tipo.passo);
    for (int i = 0; i < arquivo.size(); ++i) {
        if (!tomado || tomado(arquivo, i)) {
            // Counted before the record is built, so findings written from importa carry the
            // current number and a record with a bad field counts too. Skipped records do not:
            // after one skipped, the third record of the file is number 2.
            ++m_linhasImportadas;
            if (contaAnalisados)
                ++m_totalAnalisados;
            mostraContadores();
            // Progress goes by records taken here, or by records read at the end of the loop. With
            // 200 records and 50 of them skipped, the first way ends at 75 percent and the second
            // at 100.
            if (!m_progressoPorLinhaLida && m_ctx.progressoArquivo)
                m_ctx.progressoArquivo(m_linhasImportadas * 100 / arquivo.size());
            if (falha) {
                std::optional<RegistroImportacaoSim> registro;
                try {
                    registro.emplace(arquivo, i, tipo);
                } catch (const platform::CsvFieldError &e) {
                    falha(arquivo, i, e);
                }
                // Outside the try, so that a CsvFieldError from the caller's own function is not
                // handed to falha as a bad field of this record.
                if (registro)
                    importa(*registro);
            } else {
                RegistroImportacaoSim registro(arquivo, i, tipo);
                importa(registro);
            }
        } else {
            // Skipped by its first field, yet whole.
            try {
                arquivo.checkFields(i, leiaute);
            } catch (const platform::CsvFieldError &e) {
                if (!falha)
                    throw;
                falha(arquivo, i, e);
            }
        }
        if (m_progressoPorLinhaLida && m_ctx.progressoArquivo)
            m_ctx.progressoArquivo((i + 1) * 100 / arquivo.size());
        // Shown a second time because importa may have raised the error count.
        mostraContadores();
        if (m_ctx.processaEventos)
            m_ctx.processaEventos();
    }
    return m_linhasImportadas;
}

namespace {
// The parameter names of an insert: P0, P1 ...
const QString &nomeParametro(int i)
{
    // Grows on demand and is kept, so the names are not built again for each row. A returned
    // reference holds until the list next grows, so use it at once.
    static std::vector<QString> nomes;
    while (int(nomes.size()) <= i)
        nomes.push_back(QStringLiteral("P%1").arg(nomes.size()));
    return nomes[std::size_t(i)];
}
}

// nullopt means stored; a text is the database's refusal, left to the caller to report. The run
// can go on after one, because Firebird undoes the failed statement alone.
std::optional<QString> ImportacaoSim::insere(const RegistroImportacaoSim &registro)
{
    const TipoImportacaoSim &tipo = registro.tipo();
    // Both lists grow in step: entry i of each belongs to parameter Pi. A BP row has 27 fields;
    // competence, TPENVIO and GOVERNO, when all are present, bring it to 30 values, P0 to P29.
    QStringList colunas;
    std::vector<QVariant> valores;
    valores.reserve(tipo.campos.size() + 3);
    for (std::size_t i = 0; i < tipo.campos.size(); ++i) {
        // A field without a column name is read and checked but not stored.
        if (tipo.campos[i].coluna.isEmpty())
            continue;
        QVariant v = registro.valor(int(i) + 1);
        if (!v.isValid()) {
            // An empty number: a null of the column's family.
            v = QVariant(QMetaType(QMetaType::LongLong));
        } else if (tipo.textoVazio && v.typeId() == QMetaType::QString && v.toString().isEmpty()) {
            v = QStringLiteral("");
        }
        colunas << tipo.campos[i].coluna;
        valores.push_back(std::move(v));
    }
    for (const auto &[coluna, valor] : registro.extras()) {
        colunas << coluna;
        valores.push_back(valor);
    }
    if (!tipo.colunaCompetencia.isEmpty()) {
        colunas << tipo.colunaCompetencia;
        valores.emplace_back(m_ctx.competencia);
    }
    if (!tipo.tpEnvio.isEmpty()) {
        colunas << QStringLiteral("TPENVIO");
        valores.emplace_back(tipo.tpEnvio);
    }
    if (tipo.comGoverno) {
        colunas << QStringLiteral("GOVERNO");
        valores.emplace_back(m_ctx.governo);
    }
    // One statement per table and column list, prepared at its first row.
    Insercao &insercao = m_insercoes[tipo.tabela];
    try {
        // The column list is compared too, because extras may differ between rows of the same
        // table; a change prepares the statement anew.
        if (!insercao.consulta || insercao.colunas != colunas) {
            QStringList marcas;
            for (int i = 0; i < colunas.size(); ++i)
                marcas << u':' + nomeParametro(i);
            insercao.colunas = colunas;
            // If preparing the new statement throws, consulta stays empty, and the test above
            // prepares again at the next row although colunas already matches.
            insercao.consulta.reset();
            insercao.consulta = std::make_unique<platform::Query>(
                m_db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(tipo.tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
        }
        for (std::size_t i = 0; i < valores.size(); ++i)
            insercao.consulta->bind(nomeParametro(int(i)), valores[i]);
        insercao.consulta->exec();
    } catch (const DatabaseError &e) {
        // Covers preparing and binding as well as executing, so an unknown column also comes back
        // as a refusal, row after row.
        return e.message();
    }
    return std::nullopt;
}

// Takes the number of the record in hand, so it belongs inside the function given to
// importaArquivo; elsewhere achadoNaLinha lets the caller name the line.
void ImportacaoSim::achado(const QString &tabela, const QString &relacao, const QString &campo, const QString &erro,
                           const QString &ocorrencia1, const QString &ocorrencia2)
{
    achadoNaLinha(m_linhasImportadas, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2);
}

void ImportacaoSim::achadoNaLinha(int linha, const QString &tabela, const QString &relacao, const QString &campo,
                                  const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2)
{
    GravaErroImportacaoSim(m_db, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2, linha, m_ctx.governoAchados());
}

// Does not refresh the display; importaArquivo does that after each record.
void ImportacaoSim::contaErro(int quantos)
{
    m_totalErros += quantos;
}

// Needs the final line count and sum, so it follows the file's import. Both are bound as text, the
// sum in formatted form.
void ImportacaoSim::registraArquivo(const TipoImportacaoSim &tipo, int linhas, std::optional<Currency> somatorio)
{
    const QString nome = m_ctx.nomeArquivo(tipo.prefixo, m_extensao);
    m_db.exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, SOMATORIO, MESANO, BLOCO, ORDEM, "
                             "CODARQ, GOVERNO) VALUES (:LINHAS, :ARQUIVO, :NOME, :SOMATORIO, :MESANO, 'A', '3', "
                             ":CODARQ, :GOVERNO)"),
              {{QStringLiteral("LINHAS"), QString::number(linhas)},
               {QStringLiteral("ARQUIVO"), nome},
               {QStringLiteral("NOME"), tipo.nome},
               {QStringLiteral("SOMATORIO"), somatorio ? somatorio->formatBr() : QStringLiteral("")},
               {QStringLiteral("MESANO"), m_ctx.competencia},
               {QStringLiteral("CODARQ"), tipo.codigo},
               {QStringLiteral("GOVERNO"), m_ctx.governo}});
    // Queued until conclui, so a file that is not registered is not copied either.
    m_copias.push_back({caminhoOrigem(tipo.prefixo), nome});
}

void ImportacaoSim::arquivoProcessado()
{
    defineArquivosImportados(m_arquivosImportados + 1);
}

// Takes the count itself and not an increase. With 4 files expected, 1 shows 25 percent. The test
// on the total avoids a division by zero and means no overall progress for such a run.
void ImportacaoSim::defineArquivosImportados(int n)
{
    m_arquivosImportados = n;
    if (m_ctx.progressoGeral && m_arquivosDoTotal > 0)
        m_ctx.progressoGeral(m_arquivosImportados * 100 / m_arquivosDoTotal);
}

void ImportacaoSim::conclui(const std::function<void(const QString &arquivo)> &naoExcluido)
{
    const QDir pasta(m_ctx.pastaSaida);
    // Noted before mkpath may create the folder, so that the undo removes a folder made here and
    // leaves an earlier one.
    const bool existia = pasta.exists();
    if (!QDir().mkpath(m_ctx.pastaSaida))
        throw FileError(QStringLiteral("Não foi possível criar a pasta %1").arg(m_ctx.pastaSaida));

    // New copies under temporary names, the old files set aside, the copies
    // renamed in; any failure before the commit puts everything back.
    const QString sufixoNovo = QStringLiteral(".importando");
    const QString sufixoAntigo = QStringLiteral(".substituido");
    QStringList novos, postos, afastados;
    bool confirmado = false;
    // Runs on each way out and does nothing once confirmado is set. The placed copies must go
    // before the old files return, since QFile::rename does not overwrite.
    const auto desfaz = qScopeGuard([&] {
        if (confirmado)
            return;
        for (const QString &n : std::as_const(novos))
            QFile::remove(pasta.filePath(n + sufixoNovo));
        for (const QString &n : std::as_const(postos))
            QFile::remove(pasta.filePath(n));
        for (const QString &n : std::as_const(afastados))
            QFile::rename(pasta.filePath(n + sufixoAntigo), pasta.filePath(n));
        if (!existia)
            QDir().rmdir(m_ctx.pastaSaida);
    });

    for (const Copia &c : m_copias) {
        // Noted before the copy, so that a half-written temporary file is removed as well.
        novos << c.nome;
        CopiaArquivoComProgresso(c.origem, pasta.filePath(c.nome + sufixoNovo));
    }

    const QString mascara = QStringLiteral("??") + m_ctx.ano() + m_ctx.mes() + u'.' + m_extensao;
    const QStringList antigos = pasta.entryList({mascara}, QDir::Files | QDir::CaseSensitive);
    for (const QString &antigo : antigos) {
        // A file that cannot be renamed is reported and left in place. If a new copy bears its
        // name, the rename below fails on it and the run is undone.
        if (QFile::rename(pasta.filePath(antigo), pasta.filePath(antigo + sufixoAntigo)))
            afastados << antigo;
        else if (naoExcluido)
            naoExcluido(antigo);
    }
    for (const QString &n : std::as_const(novos)) {
        if (!QFile::rename(pasta.filePath(n + sufixoNovo), pasta.filePath(n)))
            throw FileError(QStringLiteral("Não foi possível gravar %1 em %2").arg(n, m_ctx.pastaSaida));
        postos << n;
    }
    novos.clear();

    // The commit follows the files, so that a copy that cannot be placed still prevents it;
    // confirmado follows the commit, so that a failed commit still restores the folder.
    if (m_transacao)
        m_transacao->commit();
    confirmado = true;
    // Until the commit these were needed for the undo; now they can go.
    for (const QString &n : std::as_const(afastados))
        QFile::remove(pasta.filePath(n + sufixoAntigo));
}

// Ends a run without conclui: the rows are committed, but copies queued by registraArquivo are not
// made.
void ImportacaoSim::confirma()
{
    if (m_transacao)
        m_transacao->commit();
}
