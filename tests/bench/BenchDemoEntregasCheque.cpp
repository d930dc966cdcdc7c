// The demo cheque's front printed as the README's walk prints it (payment 1 of
// March, the model "Elgin", a file as the port), against a floor of its own
// (the cheque has no benchmark): every row of the tables the run's selects
// read, and the printed lines written to a file.
#include "BenchDemoEntregas.h"
#include "BenchPiso.h"
#include "cheque/CargaCheque.h"
#include "cheque/ChequeTextos.h"
#include "cheque/ImpressorasCheque.h"
#include "cheque/ConfiguracaoCheque.h"
#include "cheque/ImprimeCheque.h"
#include "cheque/uPaldor.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <chrono>

using namespace Qt::StringLiterals;

namespace bench::demo {

TempoEntrega medeCheque(const QString &banco, const QString &pasta)
{
    TempoEntrega t{u"Cheque (Paldor)"_s, u"pagamento 1 de março"_s, 0, 0, {}};
    platform::Database db(u"bench_demo_cheque"_s);
    abreBanco(db, banco);
    // The tables the run's selects read, for the floor.
    static const QRegularExpression lida(uR"((?:FROM|JOIN)\s+"?([A-Z0-9_$]+))"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    QSet<QString> tabelas;
    const platform::Database::Observer anterior = db.observeStatements([&](const QString &sql) {
        for (auto it = lida.globalMatch(sql); it.hasNext();) {
            const QString tabela = it.next().captured(1).toUpper();
            if (!tabela.startsWith(u"RDB$"_s) && !tabela.startsWith(u"MON$"_s))
                tabelas.insert(tabela);
        }
    });
    // The slow printers' pause between lines is the printer's pace: counted
    // apart, not slept.
    std::chrono::milliseconds pausas{0};
    cheque::PortaCheque porta([&](std::chrono::milliseconds ms) { pausas += ms; });
    cheque::NsCheqAusente nscheq;
    cheque::BemaDPNaPorta bema{porta};
    cheque::FilaPadrao fila;
    cheque::ComponenteCheque componente{fila};
    cheque::DispositivosCheque dispositivos{porta, nscheq, bema, componente, fila};
    const QString arquivo = QDir(pasta).filePath(u"cheque.txt"_s);
    QElapsedTimer relogio;
    relogio.start();
    try {
        const std::optional<cheque::ChequeCarregado> carregado = cheque::AbreCheque(db, {1, 1, 1, 0, 0});
        if (!carregado)
            throw std::runtime_error("o cheque de demonstração não foi encontrado");
        // What the window shows of the cheque and prints of it.
        const cheque::FrenteCheque f = cheque::MontaFrente(db, carregado->NomeEntidade, carregado->cheque);
        cheque::ImpressaoCheque i;
        i.banco = carregado->cheque.Banco;
        i.valorMostrado = f.valor;
        i.favorecido = carregado->cheque.Favorecido;
        i.cidade = f.cidade;
        i.dataTexto = f.dataTexto;
        i.nome1 = f.ordenador;
        i.nome2 = f.tesoureiro;
        i.linhasVerso = cheque::LinhasVerso(carregado->cheque);
        i.configuracao.defineItem(int(cheque::ModelosImpressora().indexOf(u"Elgin"_s)));
        i.configuracao.porta = arquivo;
        cheque::ImprimeFrente(i, dispositivos);
    } catch (const std::exception &e) {
        t.falha = QString::fromUtf8(e.what());
    }
    t.run = segundos(relogio);
    db.observeStatements(anterior);

    QFile impresso(arquivo);
    QStringList lidas;
    if (impresso.open(QIODevice::ReadOnly))
        lidas = platform::fromAnsi(impresso.readAll()).split(u"\r\n"_s);
    relogio.restart();
    platform::inTransaction(db, [&] {
        for (const QString &tabela : tabelas)
            if (db.tableExists(tabela))
                varre(db, tabela);
    });
    platform::writeAnsiLines(QDir(pasta).filePath(u"piso.txt"_s), lidas);
    t.piso = segundos(relogio);
    return t;
}

}
