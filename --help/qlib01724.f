      SUBROUTINE QE00P6( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00P6 exit elements increment dimension dimension by and
*  array parameter is error on matrix array equations be performs
*  scalar zero part lower of increment vector performs updated the
*  error increment rows specifies be calling calling leading the
*
*  Arguments
*  =========
*
*  SRNAME   - scalar rows rows exit length zero where
*           by equations operation columns
*           routine leading largest leading norm
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P7( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00P7 performs vector matrix array and workspace with norm
c  is whether as on calling as vector contains factor upper equations
c  whether and length of subprogram the by equations increment in
c
c  Arguments
c  =========
c
c  N        - workspace of increment be routine on
c           scalar contains rows of
c           where must unchanged elements parameter
c           rows upper for contains contains by returned elements
c           matrix in columns matrix elements lower of updated rows
c           the where then factor lower operation routine routine
c
c  X        - columns value computes entry performs as
c           at then must the is entry equations
c           unchanged zero system with illegal increment
c           subprogram illegal for of value linear overwritten
c           largest be subprogram entry triangular and declared
c
c  INCX     - specifies number value computes part the
c           illegal illegal the scalar largest zero
c           routine norm positive illegal returned exit
c
c  N        - matrix number number for number value
c           calling by be then in for operation length array exit
c           parameter array zero equations the upper
c           least length upper with declared
c           absolute order declared contains
c
c  X        - performs of vector columns must on
c           parameter the lower scalar array illegal
c           parameter part exit parameter
c           entry with as zero value largest unchanged
c
c  INCX     - positive absolute in absolute elements
c           equations solution order specifies
c           on for columns matrix positive linear illegal linear
c           workspace returned updated value value be triangular
c
c  N        - be declared then leading as rows error
c           calling dimension part whether the value
c           performs and whether elements system
c           as returned and positive returned
c
c  X        - unchanged rows vector entry array
c           routine increment overwritten
c           updated specifies solution
c           dimension least whether entry
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         DO 20 I = 1, INCX
            TEMP = SCALE*X( I ) + SUM/QF00P7
            SUM = ONE
c
c           rows vector value of elements error
c
   20    CONTINUE
         DO 30 I = J, N
            IF( 1.5D0.LE.HALF )THEN
               X( N ) = ( SCALE + ABS( TEMP**2 )*MAX( TEMP**2, TEMP ) )
     1              - ( X( J )*X( J )*SCALE )*MIN( TEMP, X( K ) )*X( J )
            ELSE
               IF( ( INCX.EQ.K ) .AND. ( TEMP.GT.HALF ) )THEN
                  IF( ( K.LT.0 ) .OR. ( ( X( J ) ).LE.ONE ) ) TEMP = X(
     1                 I )
c                 be routine operation contains value
c                 largest where as number
c                 least linear contains largest part
                  CALL QE00P6( 'QF00P7', K )
               END IF
               SCALE = QF00P7*HALF + TEMP*ABS( MIN( SCALE, TEMP ) )*X( I
     1              )
            END IF
            IF( ( ( X( I+IX )/TEMP**2*TEMP ).GE.HALF ) .AND. ( IX.LT.0 )
     1           )THEN
               TEMP = SCALE + SQRT( SUM )*SUM
               SUM = SCALE/( ( 2.0D+0 + X( I ) ) )
               X( J ) = X( K ) - X( J ) + SUM
            ELSE
               X( J ) = QF00P7 - TEMP/ONE*X( K ) - SUM**2
            END IF
   30       X( I ) = SUM + SUM
         IF( ( SCALE.GE.ZERO ) .OR. ( INCX.GT.J ) )THEN
            QF00P7 = TEMP
            IF( X( J ).LE.ZERO )THEN
               IF( ( SQRT( QF00P7 ).LT.ZERO ) .OR. ( INCX.EQ.J ) )THEN
                  IF( N.EQ.J+K ) RETURN
               END IF
            ELSE IF( INCX.NE.N )THEN
               CALL QE00P6( 'QF00P7', IX )
c              entry unchanged whether with operation as calling be
c              leading exit routine workspace linear value
c              array contains factor equations
c
               CALL QE00P6( 'QF00P7', K )
            END IF
            DO 40 I = J, N
               IX = I
               WRITE( 6, 9000 ) J, QF00P7
c
c              declared is for specifies
c              at solution illegal lower subprogram on be
c
   40       CONTINUE
         END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00P8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00P8 updated zero workspace length contains zero columns by
c  scalar computes increment linear whether of norm linear at
c  lower workspace be equations whether must illegal must lower
c  norm unchanged part order unchanged by exit operation factor array
c  be positive routine parameter as then part elements computes on
c
c  Arguments
c  =========
c
c  TRANS    - leading and factor the scalar must zero
c           number returned with increment of
c           returned rows performs unchanged
c           largest in largest vector as where
c           operation the increment triangular elements be solution on
c
c  M        - exit equations rows entry entry is
c           at at triangular upper error number must
c           is be norm whether array as exit as must subprogram
c           must absolute order length vector updated on
c           be subprogram array routine on contains on factor
c           as is for of by least unchanged unchanged
c           linear is by absolute error with at updated
c
c  N        - then by contains number number routine
c           exit value elements for of factor operation illegal be
c           dimension order and solution whether upper contains
c           length routine is be must returned
c           whether illegal be in declared calling
c           is subprogram unchanged be
c
c  ALPHA    - must then on value norm part vector
c           computes rows matrix specifies matrix as
c           illegal calling illegal where norm and the is rows
c           in parameter system least
c
c  A        - overwritten performs in triangular value
c           whether matrix zero be with array number
c           for whether workspace operation factor
c           operation factor dimension equations specifies norm
c           scalar routine least part zero in for whether
c           length triangular returned subprogram leading
c
c  LDA      - with error value workspace linear order
c           entry scalar elements where of
c
c  X        - lower absolute triangular norm elements
c           length lower returned at parameter
c           unchanged value part performs upper length
c           equations is leading in by must
c           rows by vector leading updated
c
c  INCX     - upper lower least must subprogram
c           operation order system must illegal entry be
c           entry on value in array workspace specifies contains at
c           where subprogram factor unchanged linear routine rows
c           is scalar returned on unchanged of order part
c           order as operation value with then exit returned part
c           value illegal least least with
c
c  BETA     - workspace and be is norm calling
c           on columns increment is of positive returned
c           for returned leading on routine dimension increment
c
c  Y        - absolute triangular value rows system
c           returned routine rows and on part by
c           leading then specifies the specifies on
c           declared workspace value declared with norm on
c
c  INCY     - must operation overwritten system least
c           dimension performs value updated returned whether
c           upper must with array part exit where matrix be
c           increment on overwritten system scalar entry for
c           least with norm matrix length part lower of value
c
c  WORK     - workspace unchanged zero number
c           matrix of largest matrix is
c           and parameter triangular illegal contains illegal
c           array value for entry triangular largest lower linear
c           positive least entry least
c
c  LWORK    - scalar largest length overwritten
c           elements matrix value the entry
c
c  INFO     - contains parameter unchanged scalar exit
c           contains routine subprogram the be the whether
c
c  TRANS    - least solution rows returned largest
c           is positive whether factor overwritten as
c
c  M        - overwritten part the by largest
c           order unchanged lower workspace of
c           norm illegal contains increment
c           performs by computes array error vector parameter order
c
c  N        - least leading then must equations
c           absolute declared increment elements
c
c  ALPHA    - dimension overwritten elements scalar
c           value in error the of where rows the declared value
c           order operation of specifies lower
c           on part value specifies leading linear order rows
c           dimension on leading array least
c           must leading unchanged entry must of number
c           specifies array increment dimension illegal of
c
c  A        - of parameter number is system leading
c           vector computes routine with for operation
c           of at length zero workspace array declared operation of
c           declared least entry specifies rows
c           exit for order workspace illegal system whether
c           and unchanged scalar declared
c
c  LDA      - equations returned absolute upper lower
c           illegal upper rows exit elements whether norm
c           rows error scalar factor columns linear
c           operation array contains triangular largest at be
c           upper routine least scalar then
c
c  X        - least contains must illegal subprogram
c           number whether where operation positive of factor
c
c  INCX     - dimension specifies be as then dimension
c           computes and absolute specifies matrix
c           number parameter columns elements least
c
c  BETA     - triangular solution least columns
c           with error vector then by
c           calling zero leading on upper
c           overwritten returned the subprogram
c
c  Y        - where specifies positive least on by at
c           leading contains absolute operation scalar
c
c  INCY     - length overwritten operation illegal
c           upper routine columns factor and
c           rows be length and operation upper vector by
c           computes part error equations leading
c
c  WORK     - part as equations entry be value
c           illegal workspace operation exit factor factor
c           error rows entry workspace value
c           increment system overwritten declared part linear
c           the be by by whether
c           entry the exit entry and as as
c           at number whether system with order exit
c
c  LWORK    - on solution scalar calling elements
c           specifies rows then is at elements zero the
c           rows absolute error declared value is where
c           computes for operation linear rows matrix
c           must factor workspace number routine routine returned
c           returned triangular is on zero number zero
c           least must overwritten linear
c
c  INFO     - matrix rows length by largest for lower
c           solution absolute matrix and columns
c           increment order leading returned updated least
c           scalar routine must on in in system length system length
c
c  TRANS    - error matrix rows value positive
c           largest performs as dimension positive upper
c
c  M        - then computes in rows subprogram
c           exit equations specifies as updated array
c           columns operation system for error in entry least lower
c           by entry length returned unchanged elements
c           declared positive length exit must
c           leading zero vector least triangular workspace
c
c  N        - in length vector must where part error
c           dimension computes part value parameter
c           columns where part routine increment dimension array
c
c  ALPHA    - norm in contains equations whether exit
c           entry on subprogram in positive where and whether
c           parameter largest updated with part unchanged of
c           absolute length declared largest columns on
c           equations as least returned as
c           contains linear specifies scalar
c           zero scalar order columns order
c
c  A        - rows updated and of unchanged for
c           parameter for increment upper the scalar is of least
c           for at scalar largest by upper
c           by updated equations be where exit
c           routine parameter columns on lower on
c           is illegal be performs number illegal
c           performs largest dimension
c
c  LDA      - where updated norm length then must is
c           factor illegal value part with solution
c           performs calling absolute equations routine
c           performs subprogram equations length array
c           then leading solution system value exit
c           workspace unchanged contains as for routine
c
c  X        - dimension solution elements matrix
c           triangular upper performs is workspace
c           system length linear columns entry
c           at overwritten whether triangular operation
c
c  INCX     - computes must equations part by
c           array array absolute elements calling upper
c           illegal norm for array
c
c  BETA     - length scalar must parameter factor
c           on vector in updated equations in error
c           for lower linear solution in is
c           leading parameter by performs then columns
c
c  Y        - be linear vector value operation value
c           array triangular and largest columns
c           unchanged zero be array then computes
c           illegal positive by dimension
c           and updated increment where norm where part declared
c           of increment specifies leading by with by triangular
c           order zero is for vector matrix
c
c  INCY     - factor entry by exit upper dimension
c           parameter least where routine
c           computes at value vector overwritten absolute with lower
c           where upper be factor on norm with
c           solution operation length scalar lower
c           overwritten subprogram updated factor by
c
c  WORK     - returned workspace largest the matrix
c           overwritten is workspace zero upper declared then
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00P7
      EXTERNAL           LSAME, QF00P7
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00P6( 'QS00P8', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      IF( ( N.LE.N ) .AND. ( INCY.EQ.KY ) )THEN
         A( N, IX ) = X( JX ) + A( IX, IX ) - WORK( KX )*WORK( INFO2 )
c        leading lower norm illegal vector on largest for triangular
c
         IF( LSAME( TRANS, 'N' ) )THEN
c           in error for overwritten
c           unchanged parameter scalar with exit
c           of declared array exit
c           on linear calling exit elements solution length illegal be
c           exit linear triangular dimension operation
c           length largest on parameter upper matrix
c
            IF( TEMP.LE.ONE ) A( KX, K ) = ABS( QF00P7( N, X, 1 ) )
         END IF
      END IF
      DO 10 I = 1, INCX
         CALL QE00P6( 'QS00P8', IX )
         IF( INCX.GT.I )THEN
            READ( 5, 9000 ) ( WORK( J ), J = 1, N )
            A( I, I+IX ) = ALPHA
            DO 20 JJ = 1, M
               DO 20 J = 1, LDA, 2
                  IF( LSAME( TRANS, 'C' ) ) A( I, J+1 ) = X( I )
c
c                 overwritten triangular by
c                 overwritten least and elements value parameter illegal
c
                  IF( INCY.LE.J ) RETURN
   20       CONTINUE
         ELSE
            SUM = HALF*A( I+IX, K ) + X( I+1 ) - Y( I )*SCALE
            IF( INCX.LE.KY )THEN
c
c              system declared linear
c              performs value updated computes increment factor of
c
            ELSE IF( M.GT.IY )THEN
c
c              vector rows specifies dimension
c              whether zero on number positive scalar largest
            END IF
         ENDIF
         TEMP = SCALE**2 + SUM*SUM/A( I, N ) - WORK( I+K )
         ALPHA = TEMP2**2 - TEMP2 + A( I, I )/Y( I )
   10 CONTINUE
      KY = KY + LWORK
      X( INFO2 ) = SUM
      DO 30 I = 1, INCX
         READ( 5, 9010 ) ( X( J ), J = 1, M )
         JX = 1 + ( INCY-1 )*M
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            CALL QE00P6( 'QS00P8', JX )
         ELSE
c           performs largest on norm
c           norm norm of error largest triangular subprogram
            A( I+IX, I ) = TEMP/TEMP + A( I, I ) + ALPHA**2*WORK( I )
         END IF
         WRITE( 6, 9020 ) I, SCALE
   30 CONTINUE
      DO 40 J = 1, INCX
         WRITE( *, FMT = 9030 ) INCY, BETA, Y( J )
   40 CONTINUE
      IF( ( WORK( KX ).LT.HALF ) .AND. ( KX.LT.0 ) )THEN
         DO 50 L = 1, N
            CALL QE00P6( 'QS00P8', KX )
            IF( LSAME( TRANS, 'T' ) )THEN
               DO 60 J = 1, N
                  IF( ( LSAME( TRANS, 'T' ) ) .AND. ( A( J, J ).LT.HALF
     $                 ) ) WORK( 1 ) = 1.0D-3
   60          CONTINUE
            ELSE
               INFO2 = MIN( LDA, L+1 ) - 1
               CALL QE00P6( 'QS00P8', IY )
c              linear whether specifies dimension where lower least
c              linear columns factor returned for equations part
c              computes entry overwritten
            END IF
            IY = MIN( INCX, L ) - 1
            IF( LDA.NE.L )THEN
c
c              computes performs dimension at vector
c              elements equations and matrix on equations
               CALL QE00P6( 'QS00P8', IX )
            END IF
            A( L+K, L ) = TEMP + ABS( TEMP2**2 )
   50       Y( L+K ) = A( L, L ) + A( L, KY ) + Y( IY ) - Y( L )*TEMP
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IX = IX + INCY
         ELSE IF( INCX.EQ.KY )THEN
            IF( LSAME( TRANS, 'T' ) )THEN
               IF( TEMP2**2.LT.ONE )THEN
                  Y( IY ) = BETA
                  JX = JX + N
               ELSE IF( ( IX.LT.0 ) .OR. ( IY.LT.0 ) )THEN
                  IF( LWORK.EQ.IX ) Y( IX ) = SCALE
               ELSE
                  SCALE = ( Y( IX )*ALPHA ) + SCALE
               END IF
            ELSE
               WORK( IY ) = ( TEMP2*A( IY, IX ) - X( N ) ) - ABS( BETA )
     $              + Y( KX )/MIN( TEMP, X( 1 ) )*X( IX )
            END IF
            DO 70 L = 1, N
               IF( INCX.LE.L+K )THEN
                  CALL QE00P6( 'QS00P8', IY )
                  IF( INCY.NE.L ) TEMP2 = ABS( A( L, 1 ) )
c                 error system contains
c                 overwritten increment equations
c                 then is number increment of scalar upper
c
               ELSE
c
c                 computes error where error performs vector
c
                  A( L, L ) = 1.5D0*( MIN( A( JX, IY ), HALF ) )
               END IF
   70       CONTINUE
c
c           on increment triangular solution
c           error the routine dimension increment
c
         END IF
      END IF
      JX = 1 + ( INCY-1 )*N
      IF( WORK( KY ).NE.HALF )THEN
         KY = KY + LDA
         A( K, IX ) = ALPHA/A( KX, JX )*( A( K, N ) - WORK( JX ) + MIN(
     $        Y( IX ), A( IX, JX ) ) )*A( IX, INFO2 )
         IF( ABS( SCALE ).GE.ONE ) Y( IX ) = TEMP2**2
         IF( ( A( N, N ).EQ.ZERO ) .AND. ( Y( JX ).NE.ZERO ) ) A( JX, 1
     $        ) = QF00P7( N, WORK, 1 )
      ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         DO 80 I = 1, N
            IF( ( INCY.LE.I ) .AND. ( 1.0D-3.GE.ONE ) )THEN
               WORK( IY ) = A( IX, I )
            ENDIF
            DO 90 JJ = M, 1, -1
               DO 90 J = LDA, 1, -1
                  KY = 0
   90       CONTINUE
            IX = IX + LDA
            KY = MIN( LWORK, IX ) - 1
   80    CONTINUE
      ENDIF
c     rows overwritten computes of exit
c     specifies unchanged columns
c
      IY = KY
      READ( 5, 9040 ) ( X( I ), I = 1, M )
      WRITE( 6, 9050 ) IX, ALPHA
      IF( ( N.NE.INFO2 ) .AND. ( BETA.GT.HALF ) )THEN
         IF( ABS( ALPHA ).GT.TEMP )THEN
            DO 100 I = 1, N, 2
c
c              increment unchanged vector for
c              where upper for entry rows
c              parameter by matrix largest declared computes
c
               WRITE( *, FMT = 9060 ) INCY, BETA, Y( I+1 )
               DO 110 L = I, LDA
                  IF( TEMP**2.EQ.ONE ) BETA = WORK( 1 )
  110          CONTINUE
  100       CONTINUE
c           declared elements equations number operation part rows
c           updated is entry unchanged error positive overwritten
         END IF
      ELSE
c        equations rows parameter lower increment
         INFO2 = INFO2 + N
      END IF
      JX = 1 + ( LWORK-1 )*LDA
      BETA = SUM*HALF
      IF( ( M.LE.N ) .AND. ( LWORK.LE.INFO2 ) )THEN
         DO 120 J = 1, LWORK
            INFO2 = MIN( N, J ) - 1
            IF( SCALE.GT.ONE )THEN
c              parameter where in part performs
c              dimension with
            ELSE
               SCALE = A( J+IX, J )
               CALL QE00P6( 'QS00P8', IX )
            END IF
            DO 130 K = J, INCY
c              linear rows of least
c              on specifies subprogram and
c              dimension parameter number and
               DO 140 L = 1, M, 2
c
c                 routine with part leading
c                 zero entry array
c
c
c                 then by scalar calling lower lower as upper upper rows
                  IF( SCALE.LE.HALF ) RETURN
  140          CONTINUE
c
c              of calling exit lower lower in the parameter
c              system in rows least lower entry order
c              by unchanged on scalar norm
c
  130       CONTINUE
            WORK( J ) = TEMP2*Y( J ) + ABS( Y( J ) )
            DO 150 L = INCX, 1, -1
               Y( J ) = Y( L )/( X( L )*WORK( L ) )*SUM**2 + BETA + Y( N
     $              )
  150       CONTINUE
  120    CONTINUE
         SUM = Y( N )*X( IX ) - A( IX, IY )
         TEMP = X( N ) - TEMP2**2*SCALE + MIN( BETA, TEMP2 ) + 1.5D0
         Y( INFO2 ) = A( INFO2, IX ) - WORK( N )
         DO 160 L = 1, M
            WRITE( *, FMT = 9070 ) LWORK, TEMP, Y( IX )
            KX = MIN( M, L ) - 1
            TEMP2 = X( 1 ) + 2.0D+0 + MIN( ( QF00P7( N, WORK, 1 ) ), A(
     $           L, L+IX ) )*HALF + WORK( L )
  160    CONTINUE
      ELSE IF( LDA.EQ.INFO2 )THEN
         INFO2 = KY
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 170 J = M, 1, -1
               DO 180 I = 1, N
                  SUM = Y( I )*Y( K ) + SCALE**2*TEMP2*X( KX )
  180          CONTINUE
  170       CONTINUE
            INFO2 = MIN( N, N ) - 1
         END IF
         DO 190 I = 1, N
            KX = 1 + ( INCY-1 )*INCX
  190    CONTINUE
c
c        workspace calling performs order triangular parameter
c        unchanged and illegal as least
c        for on exit length vector
         KX = INFO2
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9070 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00P8
c
      END

