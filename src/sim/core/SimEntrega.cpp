/*
 * Packs the SIM files of an output folder into one zip whose name carries the competence's year.
 * The settings are copied out of the context first, so the writing step never touches it. That
 * step clears same-named leftovers, lists the folder once, gathers entries by extension and queues
 * them in the zip library, which reads them only when the archive is closed. Failures are thrown
 * as FileError, so the success message follows a completed archive.
 */
#include "SimEntrega.h"

#include "platform/Errors.h"
#include "platform/Prompt.h"
#include "sim/core/CompactacaoAntecipadaSim.h"
#include "sim/core/SimContexto.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <zip.h>

EntregaSim EntregaSimDe(const SimContexto &ctx, bool orcamento)
{
    EntregaSim e;
    e.pasta = ctx.PastaSaida;
    e.codigoMunicipio = ctx.CodigoMunicipio;
    e.competencia = ctx.Competencia;
    e.tipoEntidade = ctx.TipoEntidadeSim;
    e.cnpjEntidade = ctx.CnpjEntidadeSim;
    e.codigoEntidade = ctx.CodigoEntidadeSim;
    e.orcamento = orcamento;
    return e;
}

QString NomeArquivoEntregaSim(const EntregaSim &e)
{
    // Competence "032024" gives year "2024" and month "03"; with municipality "123" and entity
    // "01" the ordinary name is "12320240301.zip".
    const QString ano = e.competencia.mid(2, 4);
    const QString mes = e.competencia.left(2);
    QString base;
    // Tested before the entity type, so a budget delivery of a type 5 entity also takes this form,
    // with "01" in place of the competence's month.
    if (e.orcamento)
        base = e.codigoMunicipio + ano + QStringLiteral("01") + e.codigoEntidade;
    else if (e.tipoEntidade == 5)
        base = SoNumeros(e.cnpjEntidade) + ano + mes + QStringLiteral("CP");
    else
        base = e.codigoMunicipio + ano + mes + e.codigoEntidade;
    return base + QStringLiteral(".zip");
}

const QStringList &ExtensoesEntregaSim()
{
    // The order here is also the order of the entries in the archive, because the gathering loop
    // walks this list first.
    static const QStringList extensoes = {"bas", "orc", "bal", "cpf", "pat", "dcr", "lco",
                                          "dcd", "crd", "out", "ose", "ctr", "rpp", "osc"};
    return extensoes;
}

namespace {

[[noreturn]] void falha(const QString &texto)
{
    throw FileError(texto);
}

QString erroZip(zip_t *arquivo)
{
    return QString::fromLocal8Bit(zip_strerror(arquivo));
}

void progresso(zip_t *, double feito, void *estado)
{
    // The state must be the address of a std::function<void(int)>. The library reports a fraction
    // from 0 to 1, so 0.375 arrives as 37.
    const auto &aviso = *static_cast<const std::function<void(int)> *>(estado);
    aviso(int(feito * 100));
}

}

void ApagaTemporariosEntregaSim(const QString &pasta, const QString &nome)
{
    // The archive library writes "<archive>.XXXXXX" and renames it when done.
    const QDir dir(pasta);
    // Each "?" stands for exactly one character. An empty name widens the filter to the leftovers
    // of every zip in the folder.
    const QString filtro = (nome.isEmpty() ? QStringLiteral("*.zip") : nome) + QStringLiteral(".??????");
    const auto tipos = QDir::Files | QDir::Hidden | QDir::System;
    for (const QString &temporario : dir.entryList({filtro}, tipos))
        QFile::remove(dir.filePath(temporario));
}

ResultadoEntregaSim GravaEntregaSim(const EntregaSim &e)
{
    const QDir pasta(e.pasta);
    if (e.pasta.isEmpty() || !pasta.exists())
        falha(QStringLiteral("Pasta de saída não encontrada: ") + e.pasta);

    const QString nome = NomeArquivoEntregaSim(e);
    ResultadoEntregaSim r;
    r.arquivo = pasta.filePath(nome);

    ApagaTemporariosEntregaSim(e.pasta, nome);
    // Only the archive of this name is replaced; other archives stay.
    const QFileInfoList arquivos =
        pasta.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // The list was read before this removal and still holds the old archive, but "zip" is not
    // among the gathered extensions, so it cannot become an entry.
    for (const QFileInfo &f : arquivos) {
        if (f.fileName().compare(nome, Qt::CaseInsensitive) == 0 && !QFile::remove(f.absoluteFilePath()))
            falha(QStringLiteral("Não foi possível substituir o arquivo ") + f.absoluteFilePath());
    }

    QStringList caminhos;
    for (const QString &ext : ExtensoesEntregaSim()) {
        for (const QFileInfo &f : arquivos) {
            if (f.isHidden() || !f.isFile() || f.suffix().compare(ext, Qt::CaseInsensitive) != 0)
                continue;
            // Both lists grow together: index i must mean the same file in each when the entries
            // are added.
            r.entradas << f.fileName();
            caminhos << f.absoluteFilePath();
        }
    }
    if (r.entradas.isEmpty())
        falha(QStringLiteral("Nenhum arquivo do SIM encontrado na pasta ") + e.pasta
              + QStringLiteral(". O arquivo ") + nome + QStringLiteral(" não foi gerado."));

    // Entries compressed ahead stay alive until the archive is written or dropped.
    std::vector<std::shared_ptr<const EntradaAntecipadaSim>> antecipadas;
    if (e.antecipada)
        e.antecipada->conclui();

    int codigo = 0;
    const QByteArray caminhoZip = QFile::encodeName(r.arquivo);
    zip_t *zip = zip_open(caminhoZip.constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    // A failed open returns no handle, so the message is built from the code through a temporary
    // error object.
    if (!zip) {
        zip_error_t erro;
        zip_error_init_with_code(&erro, codigo);
        const QString texto = QString::fromLocal8Bit(zip_error_strerror(&erro));
        zip_error_fini(&erro);
        falha(QStringLiteral("Não foi possível criar o arquivo ") + r.arquivo + QStringLiteral(": ") + texto);
    }
    for (int i = 0; i < caminhos.size(); ++i) {
        zip_source_t *fonte = nullptr;
        if (const auto antecipada = e.antecipada ? e.antecipada->entrada(caminhos[i]) : nullptr) {
            fonte = antecipada->fonte(zip);
            // The library reads a source during zip_close, so the entry behind it has to outlive
            // this loop.
            if (fonte)
                antecipadas.push_back(antecipada);
        }
        // Reached with null when nothing was compressed ahead or it gave no source; the file
        // itself is then read.
        if (!fonte)
            fonte = zip_source_file(zip, QFile::encodeName(caminhos[i]).constData(), 0, -1);
        if (!fonte || AdicionaEntradaEntregaSim(zip, r.entradas[i], fonte) < 0) {
            // The text is taken before zip_discard, which frees the handle it comes from.
            const QString texto = erroZip(zip);
            zip_discard(zip);
            falha(QStringLiteral("Não foi possível compactar ") + caminhos[i] + QStringLiteral(": ") + texto);
        }
    }
    if (e.progresso)
        zip_register_progress_callback_with_state(zip, 0.01, progresso, nullptr,
                                                  const_cast<std::function<void(int)> *>(&e.progresso));
    // A failed close leaves the handle open, hence the discard afterwards.
    if (zip_close(zip) < 0) {
        const QString texto = erroZip(zip);
        zip_discard(zip);
        QFile::remove(r.arquivo);
        falha(QStringLiteral("Não foi possível gravar o arquivo ") + r.arquivo + QStringLiteral(": ") + texto);
    }
    return r;
}

void InformaEntregaSim(const ResultadoEntregaSim &r)
{
    platform::prompt().message(QString(),
                               QStringLiteral("Backup foi realizado com sucesso!\n%1 arquivo(s) compactado(s) em %2")
                                   .arg(r.entradas.size())
                                   .arg(QDir::toNativeSeparators(r.arquivo)),
                               platform::PromptIcon::Information);
}

ResultadoEntregaSim CompactaEntregaSim(const EntregaSim &entrega)
{
    ResultadoEntregaSim r = GravaEntregaSim(entrega);
    InformaEntregaSim(r);
    return r;
}
