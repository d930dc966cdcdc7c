#pragma once
// The delivery archive of a SIM send: the block files of the output folder
// packed into one ZIP whose name gives the municipality (or a consortium's
// CNPJ), the period and the sending entity. Used by the monthly runs and by
// the yearly budget submission.
#include <QString>
#include <QStringList>
#include <functional>

struct SimContexto;
class CompactacaoAntecipadaSim;

// What the archive is built from (the window's fields).
struct EntregaSim {
    QString pasta;             // Edit2: output folder
    QString codigoMunicipio;   // Edit1
    QString competencia;       // MaskEdit1: MMYYYY
    int tipoEntidade = 0;      // TipoEntidadeSim: 5 public consortium
    QString cnpjEntidade;      // CnpjEntidadeSim as stored
    QString codigoEntidade;    // CodigoEntidadeSim ("PAAAA", "OAAAA" in the budget submission...)
    bool orcamento = false;    // "Sim do Orçamento" selected
    std::function<void(int porcento)> progresso;   // while the archive is written
    // The entries the run compressed while it went on, copied as they stand
    // for the files still the same (none: every file is compressed here).
    CompactacaoAntecipadaSim *antecipada = nullptr;
};

struct ResultadoEntregaSim {
    QString arquivo;           // full path of the archive written
    QStringList entradas;      // the files packed, in archive order
};

// The window's fields of the context; orcamento is the send type "Sim do Orçamento".
EntregaSim EntregaSimDe(const SimContexto &ctx, bool orcamento);

// Bare archive name: <code><YYYY><MM><entity>.zip, <CNPJ digits><YYYY><MM>CP.zip
// for a consortium, <code><YYYY>01<entity>.zip for the budget send.
QString NomeArquivoEntregaSim(const EntregaSim &entrega);

// The block extensions packed, in the order they are added.
const QStringList &ExtensoesEntregaSim();

// Replaces the archive of this name in the output folder by a new one holding
// the folder's block files (extension matched without regard to case, bare
// names, deflate level 6, no sub-folders, no hidden files). Nothing is written
// outside the folder. The archive is written to a temporary file beside it and
// takes its name only once complete; temporary files left by a cut are removed
// first. Throws FileError when the folder holds no block file (no archive is
// left then) or the archive cannot be written.
ResultadoEntregaSim GravaEntregaSim(const EntregaSim &entrega);

// Removes the temporary files of unfinished archives (<name>.zip.XXXXXX) from
// the folder: those of the named archive, or of every archive when nome is empty.
void ApagaTemporariosEntregaSim(const QString &pasta, const QString &nome = QString());

// The success box of an archive written.
void InformaEntregaSim(const ResultadoEntregaSim &resultado);

// The archive step of a run (the hidden "bk" button): GravaEntregaSim, then
// the success box with the number of files packed.
ResultadoEntregaSim CompactaEntregaSim(const EntregaSim &entrega);
