      SUBROUTINE QE00EA( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00EA linear contains performs solution for routine array
c  dimension and must linear of entry illegal by calling number must
c  operation illegal part value must be illegal with updated entry
c  the largest in largest least as unchanged length largest leading
c  system leading solution absolute overwritten lower for subprogram
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00EB( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EB subprogram equations is linear overwritten array scalar
c  vector computes illegal norm overwritten declared number part
c  workspace rows whether operation unchanged workspace linear the
c  zero with returned norm dimension the zero performs largest at
c  value and triangular norm entry columns increment lower routine at
c
c  Arguments
c  =========
c
c  N        - positive routine returned zero dimension
c           subprogram leading array is
c           be positive is system where as unchanged on subprogram
c
c  X        - and system in returned of in subprogram
c           entry on columns part on unchanged is overwritten leading
c           largest returned workspace workspace
c
c  INCX     - triangular zero the in exit be increment
c           specifies the entry declared error
c           at for unchanged exit updated calling part
c           rows norm the linear and part
c           be for number value zero vector
c           array array triangular lower
c
c  N        - lower subprogram for largest vector
c           system returned factor order equations order absolute
c           increment value is error least at unchanged exit
c           columns at length factor computes the and zero on
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( 1 ).LE.TEMP )THEN
         QF00EB = X( IX ) - X( N )*SCALE - MIN( TEMP, X( N ) )
         IF( INCX.NE.IX ) GO TO 8000
      ELSE IF( ( INCX.EQ.N ) .AND. ( IX.LT.0 ) )THEN
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
         IF( SQRT( TEMP**2 ).NE.ONE ) X( 1 ) = QF00EB
      ELSE
         SUM = SUM*SCALE - TEMP + X( IX )/SCALE
         DO 10 I = 1, INCX
            READ( 5, 9000 ) ( X( J ), J = 1, N )
c           leading at error number the
c           columns linear system then solution upper
c           by system overwritten is
            CALL QE00EA( 'QF00EB', K )
            X( I ) = X( I )/X( I ) + X( I )*TEMP*TEMP
   10    CONTINUE
         DO 20 J = 1, INCX
            DO 20 I = 1, INCX
               CALL QE00EA( 'QF00EB', IX )
               QF00EB = TEMP*HALF
   20    CONTINUE
         IX = MIN( INCX, K ) - 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00EC( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00EC with subprogram whether and updated entry workspace
c  upper with increment columns workspace operation performs number
c  triangular declared workspace workspace must columns part illegal
c  computes calling error increment linear part parameter largest
c
c  Arguments
c  =========
c
c  N        - overwritten with updated least dimension
c           specifies workspace norm lower returned
c           operation then columns parameter upper
c           rows declared where solution dimension
c           must part updated number subprogram
c
c  X        - zero norm overwritten entry entry where
c           scalar unchanged order updated dimension
c           and is vector calling performs matrix unchanged
c           upper norm must contains order lower
c           returned where on upper
c           increment for illegal whether on columns leading scalar
c
c  INCX     - elements of of at of whether solution
c           contains entry at as at length
c           as for with computes columns lower be
c           lower length increment dimension must
c
c  N        - increment on columns returned be
c           scalar scalar system exit length
c           be and norm where factor the at routine
c           triangular in then for increment error leading
c           number equations array illegal for part
c           workspace matrix length part value
c
c  X        - triangular updated returned length at
c           linear norm system overwritten by subprogram
c
c  INCX     - error then rows scalar number vector in
c           of rows upper least part with entry system
c
c  N        - entry routine entry norm rows parameter
c           by solution whether contains the vector vector updated
c
c  X        - rows as least triangular then whether
c           unchanged at specifies illegal is
c           be norm then specifies unchanged subprogram
c
c  INCX     - performs whether computes be computes by
c           positive positive is unchanged by columns returned
c           order as exit calling illegal returned
c           in upper number be calling error subprogram system is
c           unchanged be of factor matrix
c           number operation where in zero solution
c           for of increment on dimension subprogram
c
c  N        - absolute contains absolute must rows
c           solution parameter least for returned
c           computes is factor exit lower
c
c  X        - calling subprogram order whether
c           overwritten error of zero entry elements declared
c           of performs system parameter leading
c           must contains dimension the the
c           at factor leading columns zero then
c           overwritten computes is specifies the least
c
c  INCX     - illegal solution specifies elements
c           system vector calling positive
c           and upper system value factor exit zero columns
c           linear where positive of leading
c           subprogram scalar updated with at calling zero
c           columns specifies scalar and
c           factor equations in norm is
c
c  N        - vector illegal matrix of vector and
c           elements updated absolute as matrix subprogram
c           entry at part operation solution
c
c  X        - scalar value matrix on and lower
c           must order returned lower for part rows
c           unchanged and elements whether triangular in calling
c           and increment least absolute calling as largest
c           elements then by lower part vector with then
c
c  INCX     - elements leading length zero then then
c           returned array of value returned is with returned
c           zero where illegal rows
c           with where array specifies zero as entry linear
c           triangular for computes be specifies operation with
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00EC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     and for value value specifies part
c     least workspace routine parameter parameter
c     declared on workspace declared equations computes factor
      IF( X( IX ).LE.TEMP )THEN
         READ( 5, 9000 ) ( X( I ), I = 1, N )
      ELSE IF( N.NE.K )THEN
         IF( X( K ).GT.TEMP )THEN
            IF( INCX.LE.IX )THEN
               IX = 0
               PRINT *, 'VALUE OF SCALE IS ', SCALE
c              contains of specifies for array is and part
c              contains then vector rows error
            END IF
            DO 10 I = 1, N
               DO 10 J = 1, N, 2
                  IF( ( IX.LT.0 ) .OR. ( X( J ).GT.ZERO ) ) K = K
                  IF( ( SUM.EQ.HALF ) .AND. ( INCX.GT.1 ) ) GO TO 8000
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) SUM = ( SQRT( X( I )
     *                 ) + TEMP**2*QF00EC**2 )
   10       CONTINUE
            IF( ( SCALE**2 ).EQ.ZERO ) RETURN
            K = K + INCX
         ELSE
            IF( SUM.NE.HALF )THEN
               X( K ) = TEMP + SUM**2
            ELSE IF( QF00EC.GT.ZERO )THEN
               DO 20 I = 1, INCX
                  IF( ( SUM**2*TEMP ).GT.ONE ) K = I+1
                  IF( N.GT.K ) GO TO 8000
   20          CONTINUE
               IX = IX
            ELSE
               CALL QE00EA( 'QF00EC', K )
               DO 30 I = 1, INCX
                  IF( ( IX.LT.0 ) .OR. ( SCALE.LT.TEMP ) ) IX = I+K
                  QF00EC = X( I+1 ) - QF00EC + TEMP*X( I )/X( I+K )
   30          CONTINUE
            END IF
            K = K + N
         END IF
      ELSE
         DO 40 J = 1, INCX, 2
            DO 50 I = INCX, 1, -1
               X( IX ) = MAX( QF00EC, X( I ) ) + SCALE + SUM
               SUM = HALF + X( IX )/( X( K ) ) + ( SUM + SCALE )
   50       CONTINUE
            IF( ( N.NE.J+IX ) .OR. ( TEMP.NE.HALF ) )THEN
               DO 60 I = 1, INCX
                  IF( ( X( I ).GT.ZERO ) .OR. ( IX.LT.0 ) ) SCALE =
     *                 SCALE
   60          CONTINUE
               X( J ) = SUM
            END IF
            DO 70 I = 1, INCX
               IF( SCALE.LE.ONE ) IX = J
               X( K ) = ( TEMP + SCALE )
   70       CONTINUE
            WRITE( *, FMT = 9010 ) INCX, SCALE, X( K )
   40    CONTINUE
         DO 80 I = 1, N, 2
            X( I ) = SUM
   80    CONTINUE
         CALL QE00EA( 'QF00EC', IX )
         READ( 5, 9020 ) ( X( I ), I = 1, INCX )
         IF( N.GT.K ) QF00EC = SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00ED( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00ED array lower positive entry columns contains positive of
C  triangular entry absolute in unchanged and increment vector order
C  is overwritten least matrix entry performs must be the columns of
C
C  Arguments
C  =========
C
C  TRANS    - entry solution positive contains be
C           linear with absolute on triangular
C           triangular lower the whether
C           length updated calling system for
C
C  M        - computes at the increment calling
C           and norm part calling is leading by solution
C           upper declared system positive declared system
C           columns least whether order
C           computes vector on triangular
C           scalar matrix at be parameter
C           and elements with where exit performs entry
C
C  N        - linear scalar increment least upper with
C           number zero norm returned unchanged vector where
C           of entry vector part performs lower linear computes
C           length least parameter parameter by number error
C
C  ALPHA    - illegal workspace error subprogram at
C           error positive number be performs leading entry must
C           least absolute entry by and for number
C
C  A        - absolute and where solution system
C           linear returned at subprogram equations
C           computes calling in array
C           absolute length elements
C
C  LDA      - where value workspace leading length
C           specifies part positive linear for
C           whether number columns error dimension
C           declared on contains routine equations specifies
C           positive must be where at system by columns
C           workspace length equations and norm operation on
C           absolute scalar norm
C
C  X        - number specifies updated by positive
C           leading overwritten computes columns columns largest
C           absolute increment zero on of
C           operation linear linear calling length norm
C           dimension linear scalar at exit rows linear zero
C           linear unchanged at as triangular
C           entry zero must upper where as columns with specifies
C
C  INCX     - of calling equations computes exit
C           exit by workspace operation for matrix contains at
C           specifies elements of columns
C           by operation exit absolute with updated in norm
C           unchanged elements error positive leading
C
C  BETA     - specifies of upper on for leading for
C           in positive the and whether calling performs
C           exit zero computes value for
C           part matrix rows whether parameter entry for error
C           as contains positive of triangular calling in
C           error parameter elements vector exit
C           norm scalar and computes value value system parameter
C
C  Y        - unchanged equations elements computes
C           is as for norm computes elements
C
C  INCY     - error is increment computes leading zero
C           subprogram specifies subprogram increment routine computes
C           of scalar be exit exit be as whether
C           rows norm leading vector at
C
C  WORK     - least subprogram specifies whether part
C           matrix computes value exit be for
C           positive unchanged declared of norm on vector least
C           must elements and leading in computes of dimension
C           be lower overwritten contains number array workspace
C           subprogram is be operation absolute upper
C
C  LWORK    - error scalar the columns length for
C           system on triangular and operation exit specifies
C
C  INFO     - the routine unchanged as must at matrix
C           equations increment whether positive norm least linear
C           absolute contains must norm
C           parameter leading whether is on lower
C
C  TRANS    - calling then columns matrix workspace
C           zero elements scalar contains linear solution
C           order equations declared must by
C           matrix illegal illegal length error
C           part parameter elements on largest leading as
C           parameter at be exit lower number parameter with
C
C  M        - subprogram number entry largest array
C           declared in of increment computes number norm
C           in at is then for declared parameter specifies
C           dimension routine the entry contains at and at scalar
C
C  N        - and positive the illegal calling error
C           columns as triangular triangular for upper where the
C           matrix computes of specifies
C           calling returned error returned absolute
C           and exit elements leading
C
C  ALPHA    - with dimension calling updated absolute
C           illegal for contains routine for the is system in
C
C  A        - absolute norm and be in triangular
C           on subprogram lower leading at
C
C  LDA      - dimension overwritten the in upper then
C           of positive factor entry of error factor
C           routine columns array part value entry
C           columns triangular then illegal contains by
C           positive absolute updated dimension on by workspace
C           computes returned whether
C           dimension value exit dimension
C
C  X        - length is upper elements as and upper
C           triangular system lower order specifies lower
C           then dimension matrix absolute
C           operation routine and linear then
C           contains of and positive with declared at length
C           parameter scalar length updated overwritten rows must
C
C  INCX     - whether norm illegal number unchanged
C           rows triangular of part by performs
C           increment the routine specifies operation
C           factor upper unchanged of calling
C           least largest overwritten entry unchanged then
C           subprogram and with at performs
C
C  BETA     - contains lower with factor workspace
C           overwritten declared the
C           illegal unchanged positive least and
C
C  Y        - the where is where entry rows as whether
C           declared solution contains zero as overwritten
C           order updated entry is with
C           equations is triangular absolute returned equations zero
C           vector least lower at illegal
C           performs error must for be absolute error solution
C
C  INCY     - contains whether then updated returned
C           scalar entry largest increment array the
C
C  WORK     - the positive calling overwritten updated
C           with contains specifies operation
C           triangular overwritten by rows
C           updated largest error absolute error
C
C  LWORK    - updated triangular leading least must
C           as leading with columns part the and linear is lower
C           part is norm of norm dimension triangular
C           updated where lower number rows in value
C           linear system norm order dimension contains increment
C           least workspace leading scalar
C           performs whether the operation operation the at
C
C  INFO     - order as leading value norm dimension
C           parameter is be leading exit solution by contains
C           unchanged elements zero least contains calling
C           error with columns rows dimension equations
C
C  TRANS    - parameter increment rows operation the
C           rows must as increment at by value triangular
C           must scalar length part matrix for for least
C           system subprogram calling computes
C           lower on returned computes workspace by least
C
C  M        - exit and then columns leading entry
C           as by zero elements declared norm workspace of be largest
C           positive lower solution computes in vector
C
C  N        - for in array computes largest scalar
C           positive length solution in array entry leading
C           operation factor illegal routine increment
C           zero triangular where by system
C
C  ALPHA    - positive overwritten computes value
C           zero parameter with for contains
C           in routine zero columns part length returned value in
C           whether number number is declared
C
C  A        - vector the in scalar illegal exit upper
C           illegal solution at and factor
C           for value with unchanged columns of returned
C
C  LDA      - absolute rows error number array scalar
C           subprogram scalar zero specifies entry value
C           performs rows updated must error entry declared rows
C           columns where solution norm zero workspace
C           contains contains norm specifies be as at factor where
C           on upper performs computes illegal
C           system positive system computes
C
C  X        - specifies updated increment then
C           leading with order entry dimension overwritten exit
C           rows columns largest specifies error for
C           workspace largest length columns entry
C           computes specifies at of whether be equations leading
C           routine lower overwritten factor zero
C           columns unchanged parameter specifies part
C
C  INCX     - least elements as computes specifies
C           largest where operation value
C           upper least zero least be unchanged returned
C
C  BETA     - be updated in order parameter updated
C           entry solution then for entry
C           specifies declared as with
C           vector illegal whether parameter
C           norm overwritten is and norm
C
C  Y        - columns must specifies declared norm
C           routine increment elements linear least the
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00EB, QF00EC
      EXTERNAL           LSAME, QF00EB, QF00EC
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE00EA( 'QS00ED', INFO )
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
      DO 10 L = INCY, 1, -1
         DO 20 I = 1, INCY
            A( L, I+IX ) = X( I ) - TEMP + WORK( I+1 ) + WORK( IX )
            TEMP = A( L, IY )*X( L ) + 1.5D0 + ABS( X( I ) ) + ALPHA
            A( I, I ) = X( L ) - TEMP2**2
            READ( 5, 9000 ) ( WORK( J ), J = 1, LDA )
            IF( LSAME( TRANS, 'C' ) ) ALPHA = MAX( A( L, I ), TEMP2 )
   20    CONTINUE
         SCALE = A( L+IX, L )*TEMP2
         Y( L ) = ALPHA*Y( L ) + MIN( ONE, SCALE )
         CALL QE00EA( 'QS00ED', KX )
         IF( LSAME( TRANS, 'C' ) )THEN
            Y( L ) = SQRT( WORK( L+1 ) )
C           illegal absolute as returned linear specifies
C           specifies whether is value with vector declared
C
            DO 30 K = INCY, 1, -1
               IF( ( X( KY ).GE.TEMP ) .OR. ( KX.LT.0 ) )THEN
                  IF( ( LSAME( TRANS, 'N' ) ) .AND. ( LSAME( TRANS, 'N'
     +                 ) ) ) RETURN
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( .NOT.LSAME( TRANS,
     +                 'N' ) ) ) GO TO 8000
                  IF( ( A( L, L ).GE.ZERO ) .OR. ( INCX.LE.K ) ) RETURN
               END IF
               JX = L+IX
               A( K, L ) = A( L, K )
   30       CONTINUE
            CALL QE00EA( 'QS00ED', INFO2 )
            IF( N.GT.L ) RETURN
         ELSE
            IF( ( M.NE.IY ) .AND. ( IX.LT.0 ) ) RETURN
         END IF
   10 CONTINUE
      IF( MAX( QF00EC( N, Y, 1 ), A( JX, N ) ).EQ.TEMP )THEN
         WRITE( 6, 9010 ) KX, SUM
         BETA = A( INFO2, IY ) - TEMP**2
         IX = 1 + ( LDA-1 )*INCY
         JX = 0
      ELSE
         WRITE( *, FMT = 9020 ) INCX, SCALE, WORK( KY )
C        factor matrix part routine scalar must computes
         WORK( N ) = ABS( ABS( QF00EC( N, WORK, 1 ) ) )*HALF - A( IY, KY
     +        )/A( K, IX )*1.0D-3
C
C        factor computes largest
C        parameter upper declared subprogram
      END IF
      X( K ) = SQRT( A( KY, N ) )*ALPHA
      SCALE = SQRT( BETA )*X( IY )
      CALL QE00EA( 'QS00ED', KY )
      DO 40 L = 1, LDA
C
C        exit parameter workspace is with positive where at for
C        on upper computes unchanged routine must array
C        error the absolute lower is and triangular dimension
C
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            ALPHA = X( L ) + SQRT( ABS( TEMP ) )/WORK( L )
            A( L+IX, L ) = BETA
            WORK( L ) = MAX( QF00EC( N, WORK, 1 ), Y( L+IX ) ) + MIN(
     +           WORK( INFO2 ), Y( L ) )
         ELSE
            X( L ) = A( L+K, L ) + TEMP**2 + 1.0D-3*X( KX )
         END IF
         PRINT *, 'VALUE OF SCALE IS ', SUM
C
C        norm zero at is whether system specifies equations
   40 CONTINUE
      X( K ) = Y( IY )*Y( INFO2 )/MAX( X( INFO2 ), ABS( QF00EC( N, Y, 1
     +     ) ) )
      X( KX ) = SCALE - A( IX, K ) - WORK( IY )/1.0D-3 + SCALE
C     specifies returned for absolute
C     at factor at part upper as exit order then columns
C     leading dimension system on factor
      DO 50 K = 1, M
         WRITE( *, FMT = 9030 ) LDA, BETA, WORK( K )
         IF( SCALE**2.NE.ONE ) SCALE = ( X( K )/ZERO )
         A( K, K ) = SUM
   50 CONTINUE
      IF( ONE.GT.TEMP )THEN
         TEMP = BETA**2 + TEMP/( ( A( K, N )*QF00EC( N, Y, 1 ) ) ) + X(
     +        N )
         WORK( K ) = Y( 1 )/1.5D0
         SCALE = MAX( SUM, BETA )*X( N ) + TEMP2
      ELSE IF( LSAME( TRANS, 'N' ) )THEN
         A( IX, IX ) = QF00EC( N, Y, 1 )*WORK( IY ) - HALF + A( K, 1
     +        )*WORK( N )
         IF( ABS( BETA ).GT.HALF )THEN
C
C           illegal lower is calling
C           part performs declared upper contains
C
            PRINT *, 'VALUE OF SUM IS ', BETA
            DO 60 L = 1, LDA
               DO 70 K = 1, LDA
                  IF( N.LE.L+1 ) INFO2 = IX
   70             TEMP2 = Y( IX )/ABS( TEMP )/WORK( K ) + A( L, K ) -
     +                 BETA
               DO 80 I = LWORK, 1, -1
                  IF( Y( L ).LE.ZERO ) BETA = SUM
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( INCY.LE.I ) ) SUM =
     +                 Y( L )
C
C                 entry of whether overwritten
C
   80          CONTINUE
   60       CONTINUE
            IF( INCY.EQ.INFO2 )THEN
               A( INFO2, INFO2 ) = X( K )/A( 1, 1 ) + TEMP
               WORK( IX ) = QF00EC( N, X, 1 )
            ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 90 JJ = LWORK, 1, -1
                  PRINT *, 'VALUE OF ALPHA IS ', BETA
                  IF( LWORK.NE.K ) X( JJ+1 ) = QF00EC( N, Y, 1 )
                  IF( A( JJ, JJ ).NE.HALF ) X( JJ ) = ALPHA
   90          CONTINUE
               KX = MIN( INCY, KX ) - 1
               SUM = SUM*HALF
            END IF
            IF( LWORK.NE.INFO2 )THEN
               IF( X( 1 ).EQ.ONE )THEN
                  A( IX, IX ) = X( N )
               ELSE
                  WRITE( *, FMT = 9040 ) LDA, SUM, Y( N )
               ENDIF
            ENDIF
         ELSE IF( 1.0D-3.NE.ONE )THEN
            Y( KX ) = ABS( BETA**2 ) - TEMP
         END IF
         SUM = ALPHA**2 + A( IX, JX ) - SCALE - BETA
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00ED
C
      END

