C     READS A TABLE OF MEASUREMENTS FROM UNIT 5 AND WRITES A REPORT
C     WITH COLUMN HEADINGS, AN IMPLIED-DO LIST AND A SUMMARY LINE.
      Subroutine Report(Nin,Nout,Nmax,X,Y,N)
      Integer Nin,Nout,Nmax,N,I,K
      Real X(Nmax),Y(Nmax),Xmean,Ymean
      Character*20 Title
      Read(Nin,1000,End=90,Err=95) Title
      N=0
   10 If(N.Ge.Nmax) Go To 20
      Read(Nin,1010,End=20) X(N+1),Y(N+1)
      N=N+1
      Go To 10
   20 Write(Nout,2000) Title
      Write(Nout,2010)
      Write(Nout,2020) (I,X(I),Y(I),I=1,N)
      Xmean=0.
      Ymean=0.
      Do 30 K=1,N
         Xmean=Xmean+X(K)/N
         Ymean=Ymean+Y(K)/N
   30 Continue
      Write(Nout,2030) N,Xmean,Ymean
      Write(Nout,'(1X,A,I3)') 'RECORDS READ:',N
      Print 2040, (X(I),I=1,Min(N,5))
      Return
   90 Write(Nout,*) 'EMPTY INPUT'
      Return
   95 Write(Nout,*) 'READ ERROR ON UNIT',Nin
      Return
 1000 Format(A20)
 1010 Format(2F10.0)
 2000 Format('1',10X,A20/1X,30('-'))
 2010 Format(' ',3X,'I',9X,'X',14X,'Y')
 2020 Format(1X,I4,2(1X,E14.6))
 2030 Format(/1X,I4,' POINTS,  MEANS ',2G14.6)
 2040 Format(1X,5F8.3)
      End
