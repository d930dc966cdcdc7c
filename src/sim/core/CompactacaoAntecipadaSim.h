#pragma once
// The delivery archive's entries compressed while the run goes on. Each file
// of the delivery's extensions that the run puts in its output folder is
// packed, on one of at most two threads of this object, into an archive of its
// own, made in memory as the delivery archive makes its entries and kept in a
// temporary file of no name; the delivery archive then copies that compressed
// entry as it stands, when the file on the disk is still the one compressed.
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <zip.h>

// Adds the source under the name as every entry of the delivery archive is
// added (name encoding guessed, deflate level 6). Returns the entry's index,
// or -1 with the archive's error set; the source is freed when it was not
// taken.
zip_int64_t AdicionaEntradaEntregaSim(zip_t *zip, const QString &nome, zip_source_t *fonte);

// A file's entry compressed ahead: an archive holding it alone.
class EntradaAntecipadaSim {
public:
    // What tells a file apart on the disk without reading it.
    struct Identidade {
        quint64 dispositivo = 0, inode = 0, modo = 0;
        qint64 tamanho = -1;
        qint64 modificacao = 0, mudanca = 0;   // ns
        bool operator==(const Identidade &) const = default;
    };

    EntradaAntecipadaSim(zip_t *arquivo, const Identidade &identidade, quint32 crc);
    ~EntradaAntecipadaSim();
    EntradaAntecipadaSim(const EntradaAntecipadaSim &) = delete;
    EntradaAntecipadaSim &operator=(const EntradaAntecipadaSim &) = delete;

    // A source of destino reading the entry's compressed bytes as they are;
    // the entry must outlive destino. nullptr with destino's error set.
    zip_source_t *fonte(zip_t *destino) const;

    const Identidade identidade;
    const quint32 crc;   // of the bytes compressed

private:
    zip_t *m_arquivo;
};

class CompactacaoAntecipadaSim {
public:
    static constexpr int MaximoThreads = 2;

    // Watches the files put in place in the folder from now on (writeWholeFile).
    explicit CompactacaoAntecipadaSim(const QString &pasta);
    // Stops watching; what waits is dropped, what runs is cut short and
    // waited for. Nothing is left on the disk.
    ~CompactacaoAntecipadaSim();
    CompactacaoAntecipadaSim(const CompactacaoAntecipadaSim &) = delete;
    CompactacaoAntecipadaSim &operator=(const CompactacaoAntecipadaSim &) = delete;

    // A file put in place: compressed on a thread of this object when it is
    // in the folder and has one of the delivery's extensions.
    void gravado(const QString &caminho);

    // Compresses on the calling thread the files still waiting and waits for
    // those being compressed.
    void conclui();

    // The entry compressed from the file (absolute path) when the file is
    // still the one compressed: the same identity on the disk and the CRC-32
    // of its bytes, read now, equal to the entry's. nullptr otherwise.
    std::shared_ptr<const EntradaAntecipadaSim> entrada(const QString &caminho) const;

private:
    struct Trabalho {
        QString caminho;
        quint64 geracao = 0;
    };
    void executa();
    // Runs the job with the lock released, then keeps its entry.
    void faz(const Trabalho &t, std::unique_lock<std::mutex> &trava);
    std::shared_ptr<const EntradaAntecipadaSim> comprime(const QString &caminho) const;

    const QString m_pasta;
    std::function<void(const QString &)> m_observadorAnterior;
    mutable std::mutex m_mutex;
    std::condition_variable m_aviso;    // a job waits, or the threads stop
    std::condition_variable m_livre;    // a job is done
    std::deque<Trabalho> m_fila;
    std::map<QString, quint64> m_ultima;   // the last notice of each file
    std::map<QString, std::shared_ptr<const EntradaAntecipadaSim>> m_prontas;
    quint64 m_geracao = 0;
    int m_emCurso = 0;
    int m_ociosas = 0;
    bool m_parar = false;
    std::atomic<bool> m_corta{false};
    std::vector<std::thread> m_threads;
};
