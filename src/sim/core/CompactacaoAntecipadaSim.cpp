/*
 * Compresses delivery files in the background as they are written, so that packing can copy
 * finished deflate data instead of compressing again. A write observer calls gravado, which queues
 * the file under a new generation number; worker threads run executa, and faz stores what comprime
 * returns if no later write has overtaken it. conclui empties the queue on the calling thread and
 * waits for jobs still running, after which entrada hands out a result only if the file on disk
 * still matches it. The queue, counters and maps are shared under m_mutex, which is released while
 * a file is being compressed or checked. A file without a usable entry is simply packed the
 * ordinary way.
 */
#include "CompactacaoAntecipadaSim.h"

#include "platform/AnsiText.h"
#include "platform/Threads.h"
#include "sim/core/SimEntrega.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

// Ownership of fonte passes to the archive once zip_file_add succeeds. It is therefore freed here
// only when the add fails; if setting the compression fails, the caller just discards the archive.
// Either way the caller must not free fonte after a -1.
zip_int64_t AdicionaEntradaEntregaSim(zip_t *zip, const QString &nome, zip_source_t *fonte)
{
    const QByteArray entrada = nome.toUtf8();
    const zip_int64_t indice = zip_file_add(zip, entrada.constData(), fonte, ZIP_FL_ENC_GUESS);
    if (indice < 0) {
        zip_source_free(fonte);
        return -1;
    }
    if (zip_set_file_compression(zip, zip_uint64_t(indice), ZIP_CM_DEFLATE, 6) < 0)
        return -1;
    return indice;
}

namespace {

using Identidade = EntradaAntecipadaSim::Identidade;

// Tells whether a path still names the same, untouched file. Device and inode catch a replaced
// file, while size and the two times catch one changed in place. Times are joined into
// nanoseconds: 2 s and 5 ns give 2000000005. A path that can't be read, or isn't a regular file,
// gives the default identity.
Identidade identidadeDe(const QByteArray &caminho)
{
    struct stat st {};
    if (::stat(caminho.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    const auto ns = [](const timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {quint64(st.st_dev), quint64(st.st_ino), quint64(st.st_mode), qint64(st.st_size), ns(st.st_mtim),
            ns(st.st_ctim)};
}

// The CRC-32 of the file's bytes and how many they are; -1 when unreadable.
qint64 leCrc(const QByteArray &caminho, quint32 &crc)
{
    const int fd = ::open(caminho.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    std::vector<unsigned char> bloco(std::size_t(1) << 20);
    uLong soma = crc32_z(0, nullptr, 0);
    qint64 total = 0;
    for (;;) {
        // An interrupted read is repeated, while any other error turns the total into -1, so a
        // partly read file can't pass for a short one. An empty file gives 0 bytes and CRC 0.
        const ssize_t n = ::read(fd, bloco.data(), bloco.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            total = -1;
            break;
        }
        if (n == 0)
            break;
        soma = crc32_z(soma, bloco.data(), std::size_t(n));
        total += n;
    }
    ::close(fd);
    crc = quint32(soma);
    return total;
}

// The bytes of the source, written to the file from where it stands.
bool copia(zip_source_t *fonte, int fd)
{
    if (zip_source_open(fonte) < 0)
        return false;
    std::vector<char> bloco(std::size_t(1) << 20);
    bool certo = true;
    for (;;) {
        const zip_int64_t n = zip_source_read(fonte, bloco.data(), bloco.size());
        if (n <= 0) {
            certo = n == 0;
            break;
        }
        // write may take only part of the block, so the rest is sent from where it stopped: if 600
        // of 1000 bytes go out, the next call sends 400. A result of 0 counts as failure, which
        // keeps the loop from spinning.
        for (zip_int64_t feito = 0; certo && feito < n;) {
            const ssize_t w = ::write(fd, bloco.data() + feito, std::size_t(n - feito));
            if (w < 0 && errno == EINTR)
                continue;
            certo = w > 0;
            feito += std::max<ssize_t>(w, 0);
        }
        if (!certo)
            break;
    }
    zip_source_close(fonte);
    return certo;
}

// gravado and entrada must both build their key here, or a relative or dotted path would miss its
// entry: "/x/./a" and "/x/a" give the same key.
QString chave(const QString &caminho)
{
    return QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
}

// libzip calls this during zip_close, and a nonzero answer makes it give up with an error. Relaxed
// order is enough, as the flag guards no other data.
int cancela(zip_t *, void *corta)
{
    return static_cast<const std::atomic<bool> *>(corta)->load(std::memory_order_relaxed) ? 1 : 0;
}

// libzip fills tables of its own, without a lock, the first time an archive
// is opened: done once here, before any thread of ours opens one.
void preparaZip()
{
    static const bool pronto = [] {
        if (zip_source_t *vazia = zip_source_buffer_create(nullptr, 0, 0, nullptr)) {
            if (zip_t *zip = zip_open_from_source(vazia, ZIP_RDONLY, nullptr))
                zip_discard(zip);
            else
                zip_source_free(vazia);
        }
        return true;
    }();
    (void)pronto;
}

}

EntradaAntecipadaSim::EntradaAntecipadaSim(zip_t *arquivo, const Identidade &identidade, quint32 crc)
    : identidade(identidade), crc(crc), m_arquivo(arquivo)
{
}

EntradaAntecipadaSim::~EntradaAntecipadaSim()
{
    zip_discard(m_arquivo);
}

// ZIP_FL_COMPRESSED hands over the stored deflate bytes as they are. They are read from m_arquivo
// only when destino is closed, so this entry must stay alive until then.
zip_source_t *EntradaAntecipadaSim::fonte(zip_t *destino) const
{
    return zip_source_zip(destino, m_arquivo, 0, ZIP_FL_COMPRESSED, 0, -1);
}

CompactacaoAntecipadaSim::CompactacaoAntecipadaSim(const QString &pasta)
    : m_pasta(pasta.isEmpty() ? QString() : QDir::cleanPath(QDir(pasta).absolutePath()))
{
    preparaZip();
    // Registered last, since from here on a written file can start a thread.
    m_observadorAnterior = platform::observeWrittenFiles([this](const QString &caminho) { gravado(caminho); });
}

CompactacaoAntecipadaSim::~CompactacaoAntecipadaSim()
{
    // The observer captures this, so the previous one is put back before anything is torn down.
    platform::observeWrittenFiles(std::move(m_observadorAnterior));
    {
        const std::lock_guard trava(m_mutex);
        m_parar = true;
        m_fila.clear();
    }
    // Stops a compression already under way; without it, join would wait for a large file to
    // finish. m_parar, set under the lock, keeps gravado from adding threads while they are being
    // joined.
    m_corta.store(true, std::memory_order_relaxed);
    m_aviso.notify_all();
    for (std::thread &t : m_threads)
        t.join();
}

void CompactacaoAntecipadaSim::gravado(const QString &caminho)
{
    const QFileInfo f(caminho);
    // Only files directly in the folder count, not those in its subfolders, and an empty folder
    // name turns the whole mechanism off.
    if (m_pasta.isEmpty() || QDir::cleanPath(f.absolutePath()) != m_pasta
        || !ExtensoesEntregaSim().contains(f.suffix(), Qt::CaseInsensitive))
        return;
    const QString k = chave(caminho);
    {
        const std::lock_guard trava(m_mutex);
        if (m_parar)
            return;
        // Each write gets its own number. If a file is written as 5 and again as 6, the result of
        // job 5 no longer equals m_ultima and is dropped, whichever job ends first.
        m_fila.push_back({k, m_ultima[k] = ++m_geracao});
        if (m_ociosas == 0 && int(m_threads.size()) < MaximoThreads) {
            try {
                m_threads.emplace_back([this] { executa(); });
            } catch (const std::system_error &) {
                // No thread to spare: the job waits for the others or the packing.
            }
        }
    }
    m_aviso.notify_one();
}

void CompactacaoAntecipadaSim::executa()
{
    platform::runInBackground();
    std::unique_lock trava(m_mutex);
    for (;;) {
        // Changed under the mutex that wait releases while sleeping, so gravado sees how many
        // threads are free and starts another only when none is.
        ++m_ociosas;
        m_aviso.wait(trava, [this] { return m_parar || !m_fila.empty(); });
        --m_ociosas;
        if (m_parar)
            return;
        const Trabalho t = m_fila.front();
        m_fila.pop_front();
        faz(t, trava);
    }
}

// Must be entered with the lock held, and returns with it held again. m_emCurso rises before the
// unlock, so conclui can't see an empty queue and take a job still running for finished.
void CompactacaoAntecipadaSim::faz(const Trabalho &t, std::unique_lock<std::mutex> &trava)
{
    ++m_emCurso;
    trava.unlock();
    std::shared_ptr<const EntradaAntecipadaSim> e;
    try {
        e = comprime(t.caminho);
    } catch (...) {
        // The file is packed at the lock step as if never compressed.
    }
    trava.lock();
    --m_emCurso;
    if (e && m_ultima[t.caminho] == t.geracao)
        m_prontas[t.caminho] = std::move(e);
    m_livre.notify_all();
}

void CompactacaoAntecipadaSim::conclui()
{
    std::unique_lock trava(m_mutex);
    // The caller works through the queue itself, so every waiting job gets done even if no thread
    // could be started.
    while (!m_fila.empty()) {
        const Trabalho t = m_fila.front();
        m_fila.pop_front();
        faz(t, trava);
    }
    m_livre.wait(trava, [this] { return m_emCurso == 0; });
}

std::shared_ptr<const EntradaAntecipadaSim> CompactacaoAntecipadaSim::comprime(const QString &caminho) const
{
    const QByteArray origem = QFile::encodeName(caminho);
    const Identidade antes = identidadeDe(origem);
    if (antes.tamanho < 0)
        return nullptr;

    // The archive in memory, written as the delivery archive is.
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t *memoria = zip_source_buffer_create(nullptr, 0, 0, &erro);
    zip_error_fini(&erro);
    if (!memoria)
        return nullptr;
    // On success the archive takes over one reference to memoria, which zip_close or zip_discard
    // releases. The extra one from zip_source_keep is ours, hence the zip_source_free on every
    // later path.
    zip_t *zip = zip_open_from_source(memoria, ZIP_TRUNCATE, nullptr);
    if (!zip) {
        zip_source_free(memoria);
        return nullptr;
    }
    // Its bytes outlive the writing archive and are read again below.
    zip_source_keep(memoria);
    zip_source_t *dados = zip_source_file(zip, origem.constData(), 0, -1);
    if (!dados || AdicionaEntradaEntregaSim(zip, QFileInfo(caminho).fileName(), dados) < 0) {
        zip_discard(zip);
        zip_source_free(memoria);
        return nullptr;
    }
    zip_register_cancel_callback_with_state(zip, cancela, nullptr, const_cast<std::atomic<bool> *>(&m_corta));
    // A failed close, cancelled ones included, leaves the archive open, so it still has to be
    // discarded.
    if (zip_close(zip) < 0) {
        zip_discard(zip);
        zip_source_free(memoria);
        return nullptr;
    }
    // Kept in a file of no name, so that the month's entries cost no memory.
    const int fd = platform::openUnnamedTemporaryFile();
    const bool copiado = fd >= 0 && copia(memoria, fd);
    zip_source_free(memoria);
    // Ownership moves along a chain from here: the stream owns fd, the source owns the stream, and
    // the archive owns the source. Each failure below therefore releases only the outermost owner.
    FILE *arquivo = copiado ? ::fdopen(fd, "rb") : nullptr;
    if (!arquivo) {
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    zip_source_t *fonte = zip_source_filep_create(arquivo, 0, -1, nullptr);
    if (!fonte) {
        std::fclose(arquivo);
        return nullptr;
    }
    zip_t *lido = zip_open_from_source(fonte, ZIP_RDONLY, nullptr);
    if (!lido) {
        zip_source_free(fonte);
        return nullptr;
    }
    // Accepts the reopened archive only with exactly one entry whose size equals the one seen
    // before compressing. The entry then owns lido and discards it in its destructor, which also
    // covers the return after the identity check.
    auto entrada = [&]() -> std::shared_ptr<const EntradaAntecipadaSim> {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_get_num_entries(lido, 0) != 1 || zip_stat_index(lido, 0, 0, &st) < 0
            || (st.valid & (ZIP_STAT_SIZE | ZIP_STAT_CRC)) != (ZIP_STAT_SIZE | ZIP_STAT_CRC)
            || qint64(st.size) != antes.tamanho) {
            zip_discard(lido);
            return nullptr;
        }
        return std::make_shared<const EntradaAntecipadaSim>(lido, antes, quint32(st.crc));
    }();
    // A file changed while it was read is not the one compressed.
    if (entrada && identidadeDe(origem) != antes)
        return nullptr;
    return entrada;
}

std::shared_ptr<const EntradaAntecipadaSim> CompactacaoAntecipadaSim::entrada(const QString &caminho) const
{
    std::shared_ptr<const EntradaAntecipadaSim> e;
    {
        const std::lock_guard trava(m_mutex);
        const auto i = m_prontas.find(chave(caminho));
        if (i == m_prontas.end())
            return nullptr;
        // The shared pointer keeps the entry alive after the lock is released, even if a newer
        // result replaces it in the map.
        e = i->second;
    }
    const QByteArray origem = QFile::encodeName(caminho);
    if (identidadeDe(origem) != e->identidade)
        return nullptr;
    quint32 crc = 0;
    // The CRC is compared as well, because a rewrite of equal length within one tick of the file
    // clock can leave the identity unchanged. The identity is taken once more afterwards, to
    // notice a change made during the reading.
    if (leCrc(origem, crc) != e->identidade.tamanho || crc != e->crc || identidadeDe(origem) != e->identidade)
        return nullptr;
    return e;
}
