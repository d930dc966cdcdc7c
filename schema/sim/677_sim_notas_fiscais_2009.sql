-- The 2009 invoices stage the name of the transit seal's series.
ALTER TABLE SIM_NF602 ALTER NF_SERIE_SELO_TRANSITO TYPE VARCHAR(10);
