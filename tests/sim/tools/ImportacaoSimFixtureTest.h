/*
 * Gives the import tests their common ground: a fixture class that prepares database, folders and
 * context anew for each test, and a generator of damaged files. A test changes the copied sources
 * or the context, runs its import, and reads rows back as joined text or as a snapshot of tables
 * and output files. The generator derives its cases from a kind's column list and one good record,
 * so the same damages can be applied to different kinds.
 */
#pragma once
// A database with the budget submission's municipality and exercise, three
// governos (prefeitura 1, câmara 2, fund 3) and a source folder copied from a
// hand-written fixture folder, for the SIM file imports.
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "sim/core/SimContexto.h"
#include "sim/history/LimpaCompetencia.h"
#include "sim/tools/ImportacaoSim.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <map>

inline QStringList ordenadas(QStringList l)
{
    l.sort();
    return l;
}

// The damaged forms of a kind's file, each with the start of the message it
// must give. The file's first record `linha` is kept ahead of the damaged one.
struct ArquivoDanificado {
    // Name of the case, used only to tell a failure's place.
    std::string caso;
    QByteArray conteudo;
    // Empty where the exact place of the error depends on the record.
    QString mensagem;
};
// The record must be valid, with one value per column of the kind. The kind needs at least three
// columns, a date among them, and a three-character code in quotes as its first field.
inline std::vector<ArquivoDanificado> danificados(const TipoImportacaoSim &t, const QString &arquivo,
                                                  const QString &linha, bool obrigatorio)
{
    // Splitting drops the quotes and junta puts them back by column type, so a changed field
    // leaves the rest of the line well formed.
    const QStringList campos = platform::CsvFile::splitLine(linha);
    const auto junta = [&](const QStringList &valores) {
        QStringList l;
        for (int i = 0; i < valores.size(); ++i) {
            // A value beyond the last column has no type and is quoted like text. Values are
            // wrapped as they are, so none may contain a quote itself.
            const bool textoNoArquivo = i >= int(t.campos.size()) || t.campos[std::size_t(i)].formato.type == platform::CsvType::Text;
            l << (textoNoArquivo ? u'"' + valores[i] + u'"' : valores[i]);
        }
        return l.join(u',');
    };
    const auto comPrimeira = [&](const QString &danificada) {
        return platform::toAnsi(linha + QStringLiteral("\r\n") + danificada + QStringLiteral("\r\n"));
    };
    const int n = int(t.campos.size());
    // Line and field count from 1. The column name is left out where the message gives none: for
    // surplus fields and for faults in the characters or quotes.
    const auto na = [&](int l, int campo, const QString &nome = {}) {
        return QStringLiteral("Arquivo %1, linha %2, campo %3%4: ")
            .arg(arquivo)
            .arg(l)
            .arg(campo)
            .arg(nome.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(nome));
    };
    std::vector<ArquivoDanificado> casos;
    // With the last value dropped, the missing field is number n and carries the last column's
    // name.
    QStringList falta = campos.mid(0, n - 1);
    casos.push_back({"campo a menos", comPrimeira(junta(falta)),
                     na(2, n, t.campos.back().coluna) + QStringLiteral("campo ausente")});
    casos.push_back({"campo a mais", comPrimeira(junta(campos + QStringList{QStringLiteral("X")})),
                     na(2, n + 1) + QStringLiteral("campo a mais")});
    // Cuts at the first comma from the middle on. How many fields remain depends on the record,
    // hence no expected message. The second half must contain a comma, as left(-1) would keep the
    // whole line.
    casos.push_back({"linha cortada", comPrimeira(linha.left(linha.indexOf(u',', linha.size() / 2))), QString()});
    // Position counted from 1, with 0 meaning not found yet, which also ends the loop at the first
    // date column.
    int posicaoData = 0;
    for (int i = 0; i < n && !posicaoData; ++i)
        if (t.campos[std::size_t(i)].formato.type == platform::CsvType::Date)
            posicaoData = i + 1;
    QStringList data = campos;
    // Eight digits, so the length is right, but month 13 and day 99 do not exist. Without a date
    // column the index here would be -1.
    data[posicaoData - 1] = QStringLiteral("20241399");
    casos.push_back({"data impossível", comPrimeira(junta(data)),
                     na(2, posicaoData, t.campos[std::size_t(posicaoData - 1)].coluna) +
                         QStringLiteral("\"20241399\" não é uma data AAAAMMDD")});
    // The leading bytes above 0x7f are characters in windows-1252, so the first one refused is the
    // control byte 0x01.
    casos.push_back({"lixo", QByteArray("\xde\xad\xbe\xef\x01\x02garbage\r\n"),
                     na(1, 1) + QStringLiteral("caractere inválido (byte 0x01)")});
    // The two bytes are the little-endian mark. The text follows as the string's own 16-bit units,
    // two bytes each, which fits the mark on a little-endian machine.
    QByteArray utf16("\xff\xfe");
    const QString texto16 = linha + QStringLiteral("\r\n");
    utf16.append(reinterpret_cast<const char *>(texto16.utf16()), texto16.size() * 2);
    casos.push_back({"UTF-16", utf16, na(1, 1) + QStringLiteral("texto UTF-16")});
    QStringList acentuada = campos;
    // Accented letters take two bytes in UTF-8, so the wrong encoding shows in field 2; a record
    // of plain ASCII would be the same in both.
    acentuada[1] = QStringLiteral("ÇÃO");
    casos.push_back({"UTF-8", (junta(acentuada) + QStringLiteral("\r\n")).toUtf8(),
                     na(1, 2) + QStringLiteral("texto UTF-8")});
    // A quote left open: the line's last text runs to its end.
    casos.push_back({"aspas abertas", comPrimeira(linha + QStringLiteral(",\"ABERTO")),
                     na(2, n + 1) + QStringLiteral("aspas não fechadas")});
    // The first line's first field without its closing quote: the next
    // field's quote closes it, and the line no longer reads as a record.
    casos.push_back({"aspas do primeiro campo abertas", platform::toAnsi(linha.mid(0, 4) + linha.mid(5) + QStringLiteral("\r\n")),
                     na(1, 1) + QStringLiteral("texto depois das aspas que fecham o campo")});
    // A line of another code cut short is refused, not passed over.
    casos.push_back({"linha de outro código cortada", comPrimeira(QStringLiteral("\"9999\",\"1\"")),
                     na(2, 3, t.campos[2].coluna) + QStringLiteral("campo ausente")});
    QByteArray nulo = comPrimeira(linha);
    // Inserted just before the final CR LF, which puts it in the last field of an otherwise intact
    // second record.
    nulo.insert(nulo.size() - 2, '\0');
    casos.push_back({"byte nulo", nulo, na(2, n) + QStringLiteral("caractere nulo (byte 0x00)")});
    int posicaoTexto = 0;
    // Starts at the third column and wants a text with a limited width, since only there is a
    // length of 4 MB an error. A kind without such a column goes without this case.
    for (int i = 2; i < n && !posicaoTexto; ++i)
        if (t.campos[std::size_t(i)].formato.type == platform::CsvType::Text && t.campos[std::size_t(i)].formato.width > 0)
            posicaoTexto = i + 1;
    if (posicaoTexto) {
        QStringList enorme = campos;
        enorme[posicaoTexto - 1] = QString(4 * 1024 * 1024, u'A');
        casos.push_back({"campo de 4 MB", comPrimeira(junta(enorme)),
                         na(2, posicaoTexto, t.campos[std::size_t(posicaoTexto - 1)].coluna) + u'"'});
    }
    // The caller decides: the asset tests pass false, so an empty file is not among their damages.
    if (obrigatorio)
        casos.push_back({"vazio", QByteArray(),
                         QStringLiteral("Arquivo %1: nenhum registro %2 no arquivo obrigatório").arg(arquivo, t.codigo)});
    return casos;
}

// The test framework builds a new object for each test, so database, folders, prompt texts and
// counters never carry over from one test to another.
class ImportacaoSimTeste : public ::testing::Test {
protected:
    explicit ImportacaoSimTeste(const QString &fixtura) : m_fixtura(fixtura)
    {
        t.db().runScript(QStringLiteral(
            "INSERT INTO SIM_EP2004 (EP_CODIGO_MUNICIPIO, EP_EXERCICIO) VALUES ('027', '202400');"
            "INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTGOVERNO) VALUES (1, 'PREFEITURA', 1, 1);"
            "INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTGOVERNO) VALUES (2, 'CAMARA', 2, 2);"
            "INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTGOVERNO) VALUES (3, 'FUNDO', 3, 3);"));
        origem = raiz.path() + QStringLiteral("/origem");
        QDir().mkpath(origem);
        const QDir fonte(testing_support::fixturePath(fixtura));
        // Tests work on copies and may overwrite or remove sources without touching the fixture
        // folder.
        for (const QString &f : fonte.entryList(QDir::Files))
            QFile::copy(fonte.filePath(f), QDir(origem).filePath(f));
        ctx.competencia = QStringLiteral("032024");
        ctx.pastaOrigem = origem;
        // Only the path is set; the folder is not created here.
        ctx.pastaSaida = raiz.path() + QStringLiteral("/saida/027/032024");
        ctx.governo = 1;
    }

    platform::Database &db() { return t.db(); }
    void sql(const QString &script) { t.db().runScript(script); }

    // Replaces (or with no lines removes) a source file; lines in windows-1252 with CR LF.
    void fonte(const QString &nome, const QStringList &linhas)
    {
        const QString caminho = QDir(origem).filePath(nome);
        // Removing first is what makes an empty list mean an absent file rather than one of zero
        // length.
        QFile::remove(caminho);
        if (!linhas.isEmpty())
            platform::writeAnsiLines(caminho, linhas);
    }
    // Path of the untouched fixture file, not of the copy in the source folder, so it can serve as
    // the expected content after a test has changed its sources.
    QString fixtura(const QString &nome) const
    {
        return testing_support::fixturePath(m_fixtura + u'/' + nome);
    }

    // The rows of a statement, each as its fields joined by "|" (null as "-").
    QStringList linhas(const QString &consulta)
    {
        return testing_support::linhasTextoConsulta(t.db(), consulta);
    }

    // Everything a run may change: the tables given and the output folder's files.
    struct Estado {
        std::map<QString, QStringList> tabelas;
        std::map<QString, QByteArray> arquivos;
        // Compares both maps in full, so an added, missing or altered file or row makes two states
        // differ.
        bool operator==(const Estado &) const = default;
    };
    Estado estado(const QStringList &tabelas)
    {
        Estado e;
        // The order makes two snapshots comparable; it needs tables with six columns or more.
        for (const QString &tabela : tabelas)
            e.tabelas[tabela] = linhas(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3, 4, 5, 6").arg(tabela));
        const QDir saida(ctx.pastaSaida);
        // An output folder that does not exist yet lists nothing, so a snapshot can be taken
        // before the first import.
        for (const QString &f : saida.entryList(QDir::Files))
            e.arquivos[f] = testing_support::readAll(saida.filePath(f));
        return e;
    }

    // Sorted by line first, so findings of different files are mixed by their line number.
    QStringList achados()
    {
        return linhas(QStringLiteral("SELECT TABELA, RELACAO, CAMPO, LINHA, ERRO, OCORRENCIA1, OCORRENCIA2, OCORRENCIA3 "
                                     "FROM SIM_ERROS ORDER BY LINHA, TABELA, ERRO"));
    }
    QStringList registro()
    {
        return linhas(QStringLiteral("SELECT ARQUIVO, LINHAS, NOME, SOMATORIO, MESANO, BLOCO, ORDEM, CODARQ, GOVERNO "
                                     "FROM SIM_ARQUIVOS ORDER BY ARQUIVO, GOVERNO"));
    }
    // The monthly run's clearing of the competence, for governo 1.
    void limpaCompetencia()
    {
        // Takes competence and folder from the import's context, so a test that changes them
        // clears what it imported.
        SimContexto sim;
        sim.Competencia = ctx.competencia;
        sim.PastaSaida = ctx.pastaSaida;
        sim.GovernoAtual = 1;
        sim.Exercicio = 2024;
        LimpaCompetencia(sim, db());
    }
    QStringList arquivosSaida() const { return QDir(ctx.pastaSaida).entryList(QDir::Files, QDir::Name); }

    testing_support::TempDatabase t;
    testing_support::TempRoot raiz;
    testing_support::ScriptedPrompt prompt;
    ContextoImportacaoSim ctx;
    // Where fonte() writes. Changing ctx.pastaOrigem in a test does not move it.
    QString origem;
    // Adds up over all runs of one test.
    int relatorios = 0;

private:
    QString m_fixtura;
};
