/*
 * Leads the user through a backup or a restore, one stacked page at a time. btnAvancarClick is the
 * hub: the current page number and Tarefa decide whether it turns the page, starts a job or offers
 * to close. The job reads its paths from the line edits, which the constructor fills from the last
 * run, showEvent from the configured connection and the dialogs from the user's choice. A
 * successful job saves those paths and moves to its ending, page 4 or 5; a failed one stays on its
 * page. Two timers refresh the ready flags and slide the highlight frame.
 */
#include "app/uWizard.h"

#include "app/BackupDados.h"
#include "app/FPrincipal.h"
#include "app/Janelas.h"
#include "app/MenuPrincipal.h"
#include "app/uCompress.h"
#include "app/uConfiguraBanco.h"
#include "app/uEmail.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Section of the path file under which the constructor reads and gravaCaminhos writes; the two
// must agree or the remembered paths are lost.
const QString Chave = QStringLiteral("krodel");

void erro(const QString &texto)
{
    platform::prompt().message(QStringLiteral("Erro"), texto, platform::PromptIcon::Error);
}

QLineEdit *caixa(QWidget *pai, QVBoxLayout *layout, const QString &rotulo)
{
    layout->addWidget(new QLabel(rotulo, pai));
    auto *e = new QLineEdit(pai);
    layout->addWidget(e);
    return e;
}

}

QString ArquivoCaminhosBackup()
{
    return platform::mapFixedPath(QStringLiteral("c:\\software\\krodel.ini"));
}

// Pages get their index from the order of the addWidget calls: 0 welcome, 1 task, 2 backup, 3
// restore, 4 and 5 the endings. btnAvancarClick, btnVoltarClick and VoltarAoInicio work with these
// numbers, so a page inserted in between shifts the later ones.
TfrmWizard::TfrmWizard(TPrincipal &principal, QWidget *parent) : QWidget(parent), m_principal(principal)
{
    setObjectName(QStringLiteral("frmWizard"));
    setWindowTitle(QStringLiteral("Assistente de backup e restauração de dados"));
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty(PropriedadeCentrada, true);   // opened in the middle of the main window's area
    paginas = new QStackedWidget(this);

    paginas->addWidget(pagina({QStringLiteral("Bem-vindo ao assistente de backup e\nrestauração de dados."),
                               QStringLiteral("Este assistente o ajuda a:"),
                               QStringLiteral("• Realizar o backup de bases de dados Interbase\\Firebird."),
                               QStringLiteral("• Restaurar bases de dados a partir de arquivos de backup."),
                               QStringLiteral("• Reparar bases de dados corrompidas ou com erros."),
                               QStringLiteral("Feche qualquer programa que esteja utilizando\no banco de dados selecionado. "
                                              "Caso contrário\no backup/restauração/reparação irá falhar."),
                               QStringLiteral("Para continuar, clique em 'Avançar'.")}));

    QWidget *tarefa = pagina({QStringLiteral("Selecione a tarefa que você deseja realizar."),
                              QStringLiteral("Clique sobre o ícone para selecionar uma opção.")});
    auto *lt = static_cast<QVBoxLayout *>(tarefa->layout());
    auto *backup = btnTarefaBackup = new QPushButton(QStringLiteral("Backup de dados"), tarefa);
    backup->setObjectName(QStringLiteral("btnTarefaBackup"));
    backup->setCheckable(true);
    backup->setAutoExclusive(true);
    lt->addWidget(backup);
    lt->addWidget(new QLabel(QStringLiteral("Selecione esta opção se você deseja efetuar um\nbackup de segurança dos seus dados."), tarefa));
    auto *restauracao = btnTarefaRestauracao = new QPushButton(QStringLiteral("Restauração de backup"), tarefa);
    restauracao->setObjectName(QStringLiteral("btnTarefaRestauracao"));
    restauracao->setCheckable(true);
    restauracao->setAutoExclusive(true);
    lt->addWidget(restauracao);
    lt->addWidget(new QLabel(QStringLiteral("Selecione esta opção se você deseja restaurar\nos dados a partir de um arquivo de backup."), tarefa));
    connect(backup, &QPushButton::clicked, this, [this] { escolheTarefa(QStringLiteral("Backup")); });
    connect(restauracao, &QPushButton::clicked, this, [this] { escolheTarefa(QStringLiteral("Restore")); });
    // The frame around the chosen row, shown from the first choice, slides there.
    shpDestaque = new QFrame(tarefa);
    shpDestaque->setObjectName(QStringLiteral("shpDestaque"));
    shpDestaque->setFrameShape(QFrame::Box);
    // The frame lies on top of the chosen button, so without this it would take the clicks meant
    // for it.
    shpDestaque->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpDestaque->hide();
    paginas->addWidget(tarefa);

    QWidget *pb = pagina({QStringLiteral("Backup de dados")});
    auto *lb = static_cast<QVBoxLayout *>(pb->layout());
    edtBanco = caixa(pb, lb, QStringLiteral("Arquivo do banco de dados (FDB ou GDB)"));
    edtBanco->setReadOnly(true);
    edtArquivoBackup = caixa(pb, lb, QStringLiteral("Arquivo onde será armazenado o backup"));
    auto *btnArquivoBackup = new QPushButton(QStringLiteral("Procurar..."), pb);
    btnArquivoBackup->setObjectName(QStringLiteral("btnArquivoBackup"));
    lb->addWidget(btnArquivoBackup);
    connect(btnArquivoBackup, &QPushButton::clicked, this, [this] {
        const QString arquivo = QFileDialog::getSaveFileName(
            this, QStringLiteral("Salvar arquivo de backup"), edtArquivoBackup->text(),
            QStringLiteral("Arquivo de Backup Firebird (*.FBK);;Arquivo de Backup Interbase (*.GBK)"));
        if (!arquivo.isEmpty())
            EscolheArquivoBackup(arquivo);
    });
    lb->addWidget(new QLabel(QStringLiteral("Status do backup:"), pb));
    memBackup = new QPlainTextEdit(pb);
    memBackup->setReadOnly(true);
    lb->addWidget(memBackup);
    barraBackup = new QProgressBar(pb);
    lb->addWidget(barraBackup);
    paginas->addWidget(pb);

    QWidget *pr = pagina({QStringLiteral("Restauração de dados")});
    auto *lr = static_cast<QVBoxLayout *>(pr->layout());
    edtOrigem = caixa(pr, lr, QStringLiteral("Arquivo onde está armazenado o backup"));
    auto *btnOrigem = new QPushButton(QStringLiteral("Procurar..."), pr);
    btnOrigem->setObjectName(QStringLiteral("btnOrigem"));
    lr->addWidget(btnOrigem);
    edtDestino = caixa(pr, lr, QStringLiteral("Arquivo do banco de dados (FDB ou GDB)"));
    auto *btnDestino = new QPushButton(QStringLiteral("Procurar..."), pr);
    btnDestino->setObjectName(QStringLiteral("btnDestino"));
    lr->addWidget(btnDestino);
    // A path typed into the box is an archive to open like one chosen.
    connect(edtOrigem, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the box merely loses the focus, so an ordinary backup
        // path is left as typed and only an archive's path starts the question about extracting
        // it.
        if (origemCompactada())
            platform::runHandler([this] { EscolheOrigem(edtOrigem->text()); });
    });
    connect(btnOrigem, &QPushButton::clicked, this, [this] {
        const QString arquivo = QFileDialog::getOpenFileName(
            this, QStringLiteral("Abrir arquivo de backup"), QFileInfo(edtOrigem->text()).path(),
            QStringLiteral("Arquivos de backup (*.FBK *.fbk *.GBK *.gbk *.QVBCK *.qvbck)"));
        if (!arquivo.isEmpty())
            EscolheOrigem(arquivo);
    });
    connect(btnDestino, &QPushButton::clicked, this, [this] {
        // EscolheDestino returns true when the user refuses to replace an existing file, and the
        // picker then opens again. Cancel, a new file, a confirmed one or a wrong extension ends
        // the loop.
        for (;;) {
            const QString arquivo = QFileDialog::getOpenFileName(
                this, QStringLiteral("Abrir banco de dados"), QFileInfo(edtDestino->text()).path(),
                QStringLiteral("Firebird 1.x - 2.x (*.FDB *.fdb);;Interbase 6.x (*.GDB *.gdb);;Todos os arquivos (*)"),
                nullptr, QFileDialog::DontConfirmOverwrite);
            if (arquivo.isEmpty() || !EscolheDestino(arquivo))
                return;
        }
    });
    lr->addWidget(new QLabel(QStringLiteral("Status da restauração:"), pr));
    memRestauracao = new QPlainTextEdit(pr);
    memRestauracao->setReadOnly(true);
    lr->addWidget(memRestauracao);
    barraRestauracao = new QProgressBar(pr);
    lr->addWidget(barraRestauracao);
    paginas->addWidget(pr);

    // Backup comes first and restore second, which makes them pages 4 and 5; ExecutaBackup and
    // ExecutaRestauracao jump to these numbers.
    for (const QStringList &textos :
         {QStringList{QStringLiteral("Parabéns! Backup realizado com sucesso."),
                      QStringLiteral("O backup dos dados foi bem sucedido. Os seus dados agora estão seguros."),
                      QStringLiteral("Depois do backup você poderá:"),
                      QStringLiteral("• Gravar o backup de backup em uma mídia de CD ou DVD."),
                      QStringLiteral("• Copiar o backup para uma pasta segura de seu computador."),
                      QStringLiteral("• Copiar o backup para uma mídia removível (Pendrive)."), QStringLiteral("Dica:"),
                      QStringLiteral("É recomendável realizar backups periódicos dos dados.\nIsso aumenta a segurança "
                                     "caso ocorra alguma perda \nou comprometimento dos dados originais.")},
          QStringList{QStringLiteral("Parabéns! Restauração realizada com sucesso."),
                      QStringLiteral("A restauração dos dados foi bem sucedida."),
                      QStringLiteral("Depois da restauração é sempre importante:"),
                      QStringLiteral("• Abrir o sistema e verificar a integridade dos seus dados."), QStringLiteral("Dica:"),
                      QStringLiteral("Nunca apague um arquivo de backup antes de ter verificado\nse os dados "
                                     "restaurados estão corretos e se são válidos.")}}) {
        QWidget *fim = pagina(textos);
        auto *link = new QPushButton(QStringLiteral("Voltar ao início"), fim);
        link->setFlat(true);
        link->setStyleSheet(QStringLiteral("QPushButton:hover { text-decoration: underline; }"));
        static_cast<QVBoxLayout *>(fim->layout())->addWidget(link);
        connect(link, &QPushButton::clicked, this, &TfrmWizard::VoltarAoInicio);
        paginas->addWidget(fim);
    }

    btnVoltar = new QPushButton(QStringLiteral("&Voltar"), this);
    btnAvancar = new QPushButton(QStringLiteral("&Avançar"), this);
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    connect(btnVoltar, &QPushButton::clicked, this, &TfrmWizard::btnVoltarClick);
    connect(btnAvancar, &QPushButton::clicked, this, [this] { platform::runHandler([this] { btnAvancarClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, &QWidget::close);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnVoltar);
    botoes->addWidget(btnAvancar);
    botoes->addWidget(btnFechar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paginas);
    layout->addLayout(botoes);

    // The last paths used prefill the boxes.
    const platform::IniFile caminhos(ArquivoCaminhosBackup());
    edtBanco->setText(caminhos.value(Chave, QStringLiteral("BackupDBFile")));
    edtArquivoBackup->setText(caminhos.value(Chave, QStringLiteral("BackupFBKFile")));
    edtOrigem->setText(caminhos.value(Chave, QStringLiteral("RestoreFBKFile")));
    edtDestino->setText(caminhos.value(Chave, QStringLiteral("RestoreFDBFile")));

    frmCompressao = new TfrmCompressao(this);
    frmDesCompressao = new TfrmDesCompressao(this);
    // passoDestaque moves the frame one pixel per tick, so a slide of 100 pixels takes at least
    // half a second; the timer stops itself on arrival.
    m_deslize = new QTimer(this);
    m_deslize->setInterval(5);
    connect(m_deslize, &QTimer::timeout, this, [this] {
        if (!passoDestaque())
            m_deslize->stop();
    });

    m_relogio = new QTimer(this);
    connect(m_relogio, &QTimer::timeout, this, &TfrmWizard::atualizaBotoes);
    m_relogio->start(100);
    // Comes last because MostraPagina calls atualizaBotoes, which reads the four path boxes and
    // btnVoltar.
    MostraPagina(0);
}

// Builds a page with one label per text but does not add it to the stack; the caller does so, and
// that call fixes the page's index.
QWidget *TfrmWizard::pagina(const QStringList &textos)
{
    auto *p = new QWidget(paginas);
    auto *l = new QVBoxLayout(p);
    for (const QString &t : textos)
        l->addWidget(new QLabel(t, p));
    return p;
}

// Runs after the constructor's prefill, so the database of the configured connection wins over the
// remembered backup source. The restore target is replaced only when a server and a database are
// both configured, and otherwise keeps the remembered path.
void TfrmWizard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const QString configurado = m_principal.SQLConnection1.settings().database;
    if (!configurado.isEmpty())
        edtBanco->setText(configurado);
    // With a server the restore target is the database as the workstation reaches it.
    m_servidor = platform::IniFile(platform::settingsFilePath())
                     .value(QStringLiteral("EntidadeAtual"), QStringLiteral("Servidor"))
                     .trimmed();
    const QString unc = DestinoNoServidor(m_servidor, configurado);
    if (!unc.isEmpty())
        edtDestino->setText(unc);
}

QString DestinoNoServidor(const QString &servidor, const QString &banco)
{
    if (servidor.isEmpty() || banco.isEmpty())
        return {};
    // The connection names the server before the path ("SRV:C:\DADOS\X.FDB").
    const QString prefixo = servidor + QLatin1Char(':');
    // The prefix is cut off, whatever its case, and put back once: with server "SRV" both
    // "srv:C:\DADOS\X.FDB" and "C:\DADOS\X.FDB" reach ConverteParaUnc as "SRV:C:\DADOS\X.FDB".
    // Without the cut the first would carry the server twice.
    const QString caminho = banco.startsWith(prefixo, Qt::CaseInsensitive) ? banco.mid(prefixo.size()) : banco;
    return ConverteParaUnc(prefixo + caminho);
}

void TfrmWizard::EscolheArquivoBackup(const QString &arquivo)
{
    // "D:\copia" becomes "D:\copia.fbk", while "D:\copia.gbk" keeps its name. Any text after the
    // last dot counts as an extension, so "copia.velha" is also left alone.
    edtArquivoBackup->setText(QFileInfo(arquivo).suffix().isEmpty() ? arquivo + QStringLiteral(".fbk") : arquivo);
}

// Called by the slide timer, by escolheTarefa and in a loop by MostraPagina; true means that more
// steps are needed. From y 40 to a target of 100 it moves 60 times, and the 61st call finds the
// frame in place and returns false.
bool TfrmWizard::passoDestaque()
{
    QPushButton *linha = Tarefa == u"Backup" ? btnTarefaBackup : Tarefa == u"Restore" ? btnTarefaRestauracao : nullptr;
    if (!linha)
        return false;
    const QRect alvo = linha->geometry().adjusted(-4, -4, 4, 4);
    // isHidden tells whether the frame itself was hidden, not whether it is on screen, so it stays
    // false once the frame was shown, also while another page is in front. The first choice places
    // the frame without a slide.
    if (shpDestaque->isHidden()) {
        shpDestaque->setGeometry(alvo);
        shpDestaque->show();
        shpDestaque->raise();
        return false;
    }
    const int y = shpDestaque->y();
    if (y == alvo.y()) {
        // move() keeps the old size, so the full geometry is set on arrival in case the row's
        // width or height differs.
        shpDestaque->setGeometry(alvo);
        return false;
    }
    shpDestaque->move(alvo.x(), y + (alvo.y() > y ? 1 : -1));
    return true;
}

QString TfrmWizard::pastaBackup() const
{
    const QString pasta = property("PastaBackup").toString();
    return pasta.isEmpty() ? PastaBackup() : platform::mapFixedPath(pasta);
}

void TfrmWizard::MontaNomeBackup()
{
    const QString banco = edtBanco->text().isEmpty() ? m_principal.SQLConnection1.settings().database : edtBanco->text();
    // The :: picks the free function; without it the name would mean this method, which takes no
    // arguments.
    edtArquivoBackup->setText(::MontaNomeBackup(pastaBackup(), banco, QDate::currentDate()));
}

int TfrmWizard::pagina() const
{
    return paginas->currentIndex();
}

void TfrmWizard::MostraPagina(int p)
{
    paginas->setCurrentIndex(p);
    atualizaBotoes();
    // Back on the task page with the backup chosen, the frame is on its row again.
    if (p == 1 && Tarefa == u"Backup" && !shpDestaque->isHidden())
        while (passoDestaque()) {
        }
}

void TfrmWizard::atualizaBotoes()
{
    m_prontoBackup = !edtBanco->text().isEmpty() && !edtArquivoBackup->text().isEmpty();
    m_prontoRestauracao = !edtOrigem->text().isEmpty() && !edtDestino->text().isEmpty();
    btnVoltar->setEnabled(pagina() != 0 && pagina() != 4 && pagina() != 5);
}

void TfrmWizard::escolheTarefa(const QString &tarefa)
{
    Tarefa = tarefa;
    // Tarefa must be set before, as it names the row to go to. On the first choice this call shows
    // the frame, and the timer's first tick finds nothing left to do.
    passoDestaque();
    m_deslize->start();
}

void TfrmWizard::btnAvancarClick()
{
    // The flags may be up to one tick old, so they are refreshed before they decide.
    atualizaBotoes();
    switch (pagina()) {
    case 0:
        MostraPagina(1);
        break;
    case 1:
        if (Tarefa == u"Backup")
            MostraPagina(2);
        else if (Tarefa == u"Restore")
            MostraPagina(3);
        break;
    case 2:
        if (m_prontoBackup)
            ExecutaBackup();
        break;
    case 3:
        if (m_prontoRestauracao)
            ExecutaRestauracao();
        break;
    default:
        if (platform::prompt().question(QStringLiteral("Confirmação"),
                                        QStringLiteral("Deseja realmente encerrar o assistente de backup?"), false,
                                        platform::PromptIcon::Information))
            close();
    }
}

// Goes by the structure of the tasks, not by the previous index: from page 3 it returns to the
// task page 1, not to the backup page 2.
void TfrmWizard::btnVoltarClick()
{
    if (pagina() == 1)
        MostraPagina(0);
    else if (pagina() >= 2)
        MostraPagina(1);
}

void TfrmWizard::VoltarAoInicio()
{
    // The page showing tells which job has ended, so this test has to come before MostraPagina(0)
    // changes it. The button's label also goes back here from "&Finalizar", which both jobs set.
    if (pagina() == 4) {
        edtBanco->clear();
        edtArquivoBackup->clear();
    } else if (pagina() == 5) {
        edtOrigem->clear();
        edtDestino->clear();
    }
    Tarefa.clear();
    btnAvancar->setText(QStringLiteral("&Avançar"));
    MostraPagina(0);
}

// Called only after a job succeeded, so a failed run leaves the remembered paths alone. All four
// boxes are written, including those of the task that did not run.
void TfrmWizard::gravaCaminhos() const
{
    QDir().mkpath(QFileInfo(ArquivoCaminhosBackup()).path());
    platform::IniFile caminhos(ArquivoCaminhosBackup());
    caminhos.setValue(Chave, QStringLiteral("BackupDBFile"), edtBanco->text());
    caminhos.setValue(Chave, QStringLiteral("BackupFBKFile"), edtArquivoBackup->text());
    caminhos.setValue(Chave, QStringLiteral("RestoreFBKFile"), edtOrigem->text());
    caminhos.setValue(Chave, QStringLiteral("RestoreFDBFile"), edtDestino->text());
    caminhos.save();
}

namespace {

// The services run as the database administrator.
platform::ConnectionSettings administrador(const QString &banco)
{
    platform::ConnectionSettings s;
    s.database = banco;
    s.userName = QStringLiteral("SYSDBA");
    s.password = SenhaAdministradorBanco(platform::IniFile(platform::settingsFilePath()));
    return s;
}

}

// Runs the backup, packs it and then offers to mail the archive. Backup and packing share one try
// block, so an error in either one empties the bar and leaves the wizard on page 2 with its log.
void TfrmWizard::ExecutaBackup()
{
    memBackup->clear();
    const auto linha = [this](const QString &l) {
        memBackup->appendPlainText(l);
        // The number of lines is not known beforehand, so the bar moves one step per line and
        // wraps: 98 becomes 99, then (99 + 1) % 100 = 0.
        barraBackup->setValue((barraBackup->value() + 1) % 100);
        // Lets the log and the bar repaint while the job blocks the event loop. User input is held
        // back, so a second click on btnAvancar cannot start another backup in the middle of this
        // one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    try {
        ::ExecutaBackup(administrador(edtBanco->text()), edtArquivoBackup->text(), linha);
        Operacao = QStringLiteral("Compress");
        CompactaBackup(edtArquivoBackup->text(), NomeArquivoCompactado(edtArquivoBackup->text()),
                       [this](int p) { frmCompressao->mostra(p); });
        frmCompressao->hide();
    } catch (const VarneoError &e) {
        frmCompressao->hide();
        barraBackup->setValue(0);
        erro(e.message());
        return;
    }
    barraBackup->setValue(barraBackup->maximum());   // a backup that ended well shows its bar full
    gravaCaminhos();
    platform::prompt().message(QStringLiteral("Informação"),
                               QStringLiteral("O processo de backup e compressão foi completado com sucesso!"),
                               platform::PromptIcon::Information);
    btnAvancar->setText(QStringLiteral("&Finalizar"));
    MostraPagina(4);
    memBackup->clear();
    if (!platform::prompt().question(QStringLiteral("Confirmação"),
                                     QStringLiteral("Você deseja enviar esse backup para o suporte da Quarvo via email?"),
                                     true, platform::PromptIcon::Information))
        return;
    const QString arquivo = NomeArquivoCompactado(edtArquivoBackup->text());
    TfrmEmail email(this);
    email.ArquivoAnexo = arquivo;
    email.Utilizador = m_principal.UsuarioLogado;
    email.Entidade = m_principal.NomeEntidade;
    email.Remetente = LeConfiguracaoEmail(platform::IniFile(platform::settingsFilePath())).remetente;
    // The archive goes only once it was sent; the .FBK stays in any case.
    if (MostraEmail(email))
        QFile::remove(arquivo);
}

std::function<bool(TfrmEmail &)> TfrmWizard::MostraEmail = [](TfrmEmail &email) {
    email.exec();
    return email.enviado();
};

bool TfrmWizard::origemCompactada() const
{
    return QFileInfo(edtOrigem->text().trimmed()).suffix().toUpper() == QStringLiteral("QVBCK");
}

void TfrmWizard::ExecutaRestauracao()
{
    // The engine restores the backup itself, never its archive.
    if (origemCompactada()) {
        EscolheOrigem(edtOrigem->text().trimmed());
        // EscolheOrigem empties the box when the user declines or the extraction fails, so an
        // empty box means stop; the second test ends the restore if the box still names an
        // archive.
        if (edtOrigem->text().isEmpty() || origemCompactada())
            return;
    }
    const QString destino = edtDestino->text();
    // The target can be typed into its box without passing EscolheDestino, so it is checked here
    // again, and before the connection is closed.
    if (!ExtensaoBancoValida(destino)) {
        erro(QStringLiteral("A extensão do arquivo não é válida!"));
        return;
    }
    memRestauracao->clear();
    const auto linha = [this](const QString &l) {
        memRestauracao->appendPlainText(l);
        barraRestauracao->setValue((barraRestauracao->value() + 1) % 100);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // The program's own connection lets go of the database while it is replaced.
    m_principal.SQLConnection1.close();
    // The catch block only notes the failure and does not return, because the connection closed
    // above has to be opened again in either case.
    bool ok = true;
    try {
        ::ExecutaRestauracao(edtOrigem->text(), administrador(destino), QDate::currentDate(), linha);
    } catch (const VarneoError &e) {
        ok = false;
        erro(e.message());
    }
    // Full when the restore ended well. The decompressed backup stays for a
    // retry; its temporary folder goes with the wizard.
    barraRestauracao->setValue(ok ? barraRestauracao->maximum() : 0);
    platform::runHandler([this] { m_principal.SQLConnection1.open(); });
    // After a failure the wizard stays on page 3 with its log, and the paths are not saved.
    if (!ok)
        return;
    gravaCaminhos();
    btnAvancar->setText(QStringLiteral("&Finalizar"));
    MostraPagina(5);
    memRestauracao->clear();
}

// Makes the wizard known under its class name; each call of the factory builds a new one without a
// parent. The wizard keeps principal by reference, so the main window has to outlive it.
void RegistraBackup()
{
    RegistraFabricaJanela(QStringLiteral("TfrmWizard"),
                          [](TPrincipal &principal) -> QWidget * { return new TfrmWizard(principal); });
}

// Defined here and not in the header, where QTemporaryDir is only declared: the unique_ptr needs
// the full type to delete the folder object.
TfrmWizard::~TfrmWizard() = default;

void TfrmWizard::EscolheOrigem(const QString &arquivo)
{
    if (QFileInfo(arquivo).suffix().toUpper() != QStringLiteral("QVBCK")) {
        edtOrigem->setText(arquivo);
        return;
    }
    if (!platform::prompt().question(QStringLiteral("Confirmação"),
                                     QStringLiteral("O arquivo selecionado precisa ser descompactado antes de você poder "
                                                    "realizar a restauração.\nDeseja descompactá-lo agora?"),
                                     true, platform::PromptIcon::Information)) {
        edtOrigem->clear();
        return;
    }
    // One temporary folder is made on the first extraction and used again for later ones.
    if (!m_temporaria)
        m_temporaria = std::make_unique<QTemporaryDir>();
    try {
        if (!m_temporaria->isValid())
            throw VarneoError(QStringLiteral("Não foi possível criar a pasta temporária."));
        // The earlier extraction goes first, so backups, which can be large, do not pile up in the
        // folder.
        if (!ArquivoDescompactado.isEmpty())
            QFile::remove(ArquivoDescompactado);
        Operacao = QStringLiteral("Decompress");
        ArquivoDescompactado =
            DescompactaBackup(arquivo, m_temporaria->path(), [this](int p) { frmDesCompressao->mostra(p); });
        frmDesCompressao->hide();
        // setText does not emit editingFinished, so this does not lead back into EscolheOrigem.
        edtOrigem->setText(ArquivoDescompactado);
    } catch (const VarneoError &e) {
        frmDesCompressao->hide();
        ArquivoDescompactado.clear();
        edtOrigem->clear();
        erro(e.message());
    }
}

bool TfrmWizard::EscolheDestino(const QString &arquivo)
{
    // A wrong extension returns false as well, so the picker does not open again and the box keeps
    // its old path.
    if (!ExtensaoBancoValida(arquivo)) {
        erro(QStringLiteral("A extensão do arquivo não é válida!"));
        return false;
    }
    edtDestino->setText(arquivo);
    if (!QFileInfo::exists(arquivo))
        return false;
    // Negated because the result means "open the picker again": Yes gives false and keeps the
    // choice, No gives true.
    return !platform::prompt().question(QStringLiteral("Confirmação"),
                                        QStringLiteral("Atenção! O arquivo ") + arquivo +
                                            QStringLiteral(" já existe!\n\nVocê deseja substituir o banco de dados existente?"),
                                        true, platform::PromptIcon::Information);
}
