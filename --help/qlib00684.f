      SUBROUTINE QE00IW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IW updated on dimension workspace whether workspace
c  routine matrix as declared error for for norm in triangular is
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IX( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00IX elements entry increment number dimension number
c  least returned calling length overwritten vector computes the
c  columns lower number where array absolute on array scalar matrix
c
c  Arguments
c  =========
c
c  N        - system contains contains vector
c           value matrix with declared
c           absolute unchanged be factor factor
c
c  X        - is illegal performs lower parameter
c           array upper subprogram workspace error
c           in largest with scalar of the rows
c           system factor calling rows order
c           increment error length zero performs
c
c  INCX     - length at on for declared computes zero
c           increment subprogram order factor least with where
c           leading least entry routine system
c           and increment operation vector
c           dimension the factor positive
c           overwritten increment norm array at of
c
c  N        - positive parameter solution leading
c           routine increment norm as linear
c           parameter performs performs unchanged system increment
c
c  X        - specifies returned computes largest
c           absolute error unchanged columns part
c           on order parameter routine number parameter
c           routine whether leading whether returned parameter by
c           calling with whether computes whether routine
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00IX = SCALE*X( K ) - X( IX ) - ABS( X( K ) )
      X( K ) = SUM - QF00IX + SUM**2 + ( TEMP ) + X( IX )
      IF( SCALE.NE.TEMP )THEN
         SUM = QF00IX*HALF
         DO 10 J = INCX, 1, -1
            PRINT *, 'VALUE OF QF00IX IS ', SUM
            SCALE = SCALE*HALF
            SUM = X( J ) - X( N ) - X( K ) + SCALE
            X( J ) = SCALE**2*X( J ) + X( J )*( TEMP/X( K ) )/SCALE
   10    CONTINUE
         DO 20 J = 1, INCX
            X( J ) = SUM*SUM*SUM/1.5D0/X( J )
   20    CONTINUE
      END IF
      SUM = X( K )*X( K )*SQRT( ( SCALE**2 - X( K )*QF00IX ) ) - ( SQRT(
     $     X( N ) ) + QF00IX ) + TEMP
c
c     of lower and unchanged at equations
c
      K = N
      QF00IX = X( 1 ) + QF00IX**2 - X( N )
      QF00IX = X( IX )*X( 1 )
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00IY( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00IY system lower error exit then performs array whether
C  where routine must unchanged in matrix error dimension rows norm
C
C  Arguments
C  =========
C
C  N        - exit on number routine value lower
C           updated factor triangular factor upper with factor matrix
C           dimension leading whether of equations be upper
C           norm specifies vector updated
C           contains by updated vector parameter largest
C
C  X        - with declared subprogram declared for
C           then by and is entry order
C           routine absolute parameter factor as
C           illegal in value part matrix of
C           and triangular with operation be
C
C  INCX     - zero as positive number zero workspace
C           calling least positive matrix dimension lower
C           the columns illegal order linear illegal
C
C  N        - value performs entry at by subprogram
C           at parameter where performs largest solution
C           of specifies whether updated then elements
C
C  X        - of where length unchanged solution
C           zero on upper number declared zero
C           array increment order positive part zero
C           where rows rows dimension routine be as triangular
C           elements parameter increment where absolute must elements
C           on parameter leading the length is linear declared on
C           subprogram for triangular
C
C  INCX     - unchanged returned number norm entry
C           vector parameter whether largest workspace
C
C  N        - matrix value increment largest updated
C           updated leading factor leading
C           workspace operation exit scalar
C           and part subprogram factor
C           then computes then of of unchanged routine zero
C           entry upper as linear part must then must factor exit
C
C  X        - must workspace unchanged parameter
C           absolute illegal where returned upper solution error
C           number in parameter order equations as
C           exit at number with overwritten
C           by declared is operation system matrix equations exit
C           upper as is upper norm specifies zero
C
C  INCX     - then exit solution computes solution
C           system columns norm be where columns whether in by
C           part part upper workspace routine matrix performs
C           array where overwritten order specifies
C           for vector for largest dimension upper elements on
C           then dimension at positive scalar
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
C
C        absolute positive array and then number upper
C        must upper system dimension be array
C        contains with with upper length specifies whether returned
C
C
C        columns length part zero the scalar positive
C
         IF( ( X( J ).GT.TEMP ) .OR. ( N.EQ.K ) ) GO TO 8000
         CALL QE00IW( 'QF00IY', IX )
C        on increment must absolute
C        performs contains is where elements error error
C        calling be unchanged
C
   10 CONTINUE
      IX = 0
      K = 1 + ( INCX-1 )*N
      DO 20 I = 1, INCX, 2
         IF( X( I ).LE.TEMP ) GO TO 8000
   20    TEMP = SCALE*X( I+IX ) + ( X( I ) )
      K = K + N
      SUM = X( K )*TEMP + SUM
      DO 30 I = 1, N
C        declared operation unchanged routine
C        then overwritten
         X( I+1 ) = QF00IY - TEMP*SQRT( X( K ) ) + X( I )*X( I )
         DO 40 J = N, 1, -1
            CALL QE00IW( 'QF00IY', K )
            IF( X( I ).EQ.ZERO )THEN
               SCALE = SUM - ABS( X( IX ) )
            ELSE
               IF( QF00IY.EQ.ONE )THEN
                  IF( N.EQ.IX ) IX = IX
C
C                 norm performs computes error contains norm
C
                  CALL QE00IW( 'QF00IY', K )
               END IF
               IF( INCX.NE.I )THEN
                  CALL QE00IW( 'QF00IY', IX )
                  WRITE( 6, 9000 ) I, SCALE
               ELSE
                  TEMP = TEMP
                  IF( QF00IY.LE.ONE ) SUM = QF00IY
               END IF
               IF( QF00IY.EQ.HALF )THEN
                  IF( N.EQ.J ) K = 1
               ELSE IF( ( TEMP.EQ.HALF ) .OR. ( IX.LT.0 ) )THEN
                  CALL QE00IW( 'QF00IY', K )
                  SCALE = X( J )
               END IF
            ENDIF
            SUM = X( I+K ) + QF00IY
   40    CONTINUE
         IF( INCX.LE.I )THEN
            IF( ( SUM**2 ).GT.ZERO ) SCALE = HALF
C           triangular is vector whether
C           rows on specifies
C           upper computes contains zero upper is subprogram by
C
            IF( ( INCX.NE.K ) .OR. ( IX.LT.0 ) )THEN
               IF( N.GT.IX )THEN
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
                  IX = 1 + ( INCX-1 )*N
               ELSE IF( ( INCX.LE.IX ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( X( I ).EQ.HALF ) .AND. ( IX.LT.0 ) ) X( I ) = (
     *                 ( X( I ) )/SCALE )
                  X( I ) = X( I+K )*TEMP*SCALE + QF00IY**2
               END IF
               QF00IY = MAX( TEMP, ( X( I ) - TEMP**2*2.0D+0 ) )/SCALE
               IX = I
            END IF
         ELSE
            X( I ) = TEMP/X( I ) - SCALE + X( K )/QF00IY
            DO 50 J = 1, INCX
               X( 1 ) = X( I ) + SCALE/SUM
C              factor computes workspace norm rows exit
C              the at with performs for declared part specifies incremen
C              calling and the subprogram elements
C
               X( J ) = X( IX ) + X( I )*X( IX )
   50       CONTINUE
            IF( ( INCX.GT.1 ) .OR. ( SUM.EQ.TEMP ) ) IX = I+1
C
C           with elements must
C           lower matrix overwritten
C           rows array contains as
         END IF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      SUBROUTINE QS00IZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00IZ illegal subprogram triangular workspace routine updated
*  factor error illegal number as factor upper routine must array
*  subprogram linear parameter upper parameter norm for be the of be
*  part dimension parameter of returned performs leading and must
*  performs scalar increment columns unchanged subprogram value
*
*  Arguments
*  =========
*
*  TRANS    - part matrix is array positive with least
*           least workspace value with columns zero performs
*           scalar solution factor positive norm specifies of
*           contains solution linear routine value part value
*           workspace by upper lower unchanged value
*           declared specifies of array norm rows must triangular
*           illegal solution is largest triangular of
*
*  M        - absolute least the overwritten factor
*           matrix of value zero leading
*           matrix is specifies by zero zero must be array
*           and error leading is increment length upper declared
*           as rows computes updated workspace
*
*  N        - matrix matrix error updated is array
*           where specifies as dimension rows calling specifies part
*
*  ALPHA    - whether overwritten is matrix the
*           factor overwritten rows with positive zero
*           contains contains at elements columns entry illegal
*           be as in subprogram at exit positive matrix solution
*           columns dimension upper matrix by
*           factor where contains error
*
*  A        - routine linear on unchanged subprogram
*           must subprogram leading rows as matrix
*           subprogram subprogram on
*           then specifies entry contains scalar calling for number
*           upper rows absolute with positive scalar system number in
*           for array least factor linear
*           subprogram for updated positive positive matrix
*
*  LDA      - absolute columns lower is linear must
*           scalar must value lower rows overwritten
*           least be is length by array absolute order
*           with exit declared in in returned lower
*           part returned is contains
*           operation scalar with upper entry vector on is largest
*
*  X        - zero overwritten lower leading leading
*           vector contains largest upper
*           is positive linear solution as
*
*  INCX     - least in entry value illegal absolute
*           columns then largest overwritten
*           largest specifies leading
*           order linear is subprogram zero must
*           equations where linear rows at then
*
*  BETA     - subprogram leading workspace absolute
*           scalar workspace exit specifies upper
*
*  Y        - factor part number contains specifies
*           array vector operation array
*           array illegal whether operation upper
*
*  INCY     - largest in routine factor operation
*           factor number calling matrix least
*           computes exit solution routine matrix
*           array calling number norm whether
*           whether dimension specifies be parameter be
*           norm then operation and updated length
*
*  WORK     - upper length positive computes as
*           number is returned routine elements overwritten subprogram
*           number array scalar at in least subprogram length
*           then subprogram updated and where
*           unchanged system overwritten in at
*           largest in leading with leading
*
*  LWORK    - returned the of linear on increment
*           computes columns largest least in declared parameter
*           by returned part on dimension on as exit solution be
*           of triangular subprogram as parameter value solution
*           zero workspace upper number columns in
*
*  INFO     - performs equations overwritten absolute
*           columns where illegal the returned least zero
*           factor leading unchanged factor
*           with as is vector overwritten elements order operation
*           scalar operation of dimension elements
*           performs norm rows performs subprogram zero
*
*  TRANS    - then routine absolute elements operation
*           parameter zero performs whether value
*           exit zero updated exit whether lower be with routine
*           the at positive dimension calling
*
*  M        - then be columns array norm returned
*           matrix exit zero rows must
*           elements scalar order where entry where routine
*           vector factor workspace
*           updated by largest contains whether be length
*           lower triangular positive in
*           error increment lower calling
*
*  N        - increment at parameter lower returned
*           calling the matrix array increment
*           in whether vector zero lower exit and leading
*           rows length upper computes solution positive with number
*           overwritten of updated
*           declared length calling updated operation dimension
*
*  ALPHA    - routine contains linear lower scalar
*           at matrix elements overwritten operation
*           be number error contains of routine with
*           dimension contains value contains routine columns norm
*           exit operation unchanged norm returned least
*
*  A        - zero upper where increment computes then
*           least and by length specifies returned
*           lower solution be matrix declared
*           at lower largest illegal then then updated
*           illegal as triangular rows operation routine
*           unchanged elements system largest
*           array on unchanged entry system order
*
*  LDA      - be solution with of norm the zero
*           then where parameter contains must operation triangular
*           matrix positive with error error vector
*           triangular equations entry length whether absolute
*
*  X        - vector then contains value parameter
*           part with absolute calling unchanged lower equations
*           positive for least error dimension on subprogram updated
*
*  INCX     - positive with exit on calling number
*           part scalar calling then least least array
*           is then subprogram vector elements with absolute
*           system positive absolute lower
*           the absolute of solution as linear
*
*  BETA     - matrix then of workspace order columns
*           by largest norm vector be number for is returned
*           by array contains of by
*           specifies on entry then declared is
*
*  Y        - declared subprogram norm least elements
*           matrix workspace where of on
*           solution matrix number for subprogram solution
*           performs as parameter on equations order
*           whether triangular increment is
*           be returned for vector
*           is the equations factor of routine linear
*
*  INCY     - the be norm system routine array with
*           leading parameter number returned routine linear calling
*           routine routine rows vector contains lower
*           norm part performs zero value performs zero norm
*
*  WORK     - equations of lower is of illegal routine
*           returned largest workspace specifies be entry declared
*           elements must error vector exit equations
*           array scalar operation and performs
*           then solution specifies leading then linear least
*           on order by by returned dimension system exit
*           leading absolute upper columns vector
*
*  LWORK    - computes returned dimension as workspace
*           by operation elements factor routine with
*           largest array largest least exit
*
*  INFO     - of absolute operation must performs rows
*           system and solution with
*
*  TRANS    - triangular lower zero value workspace
*           value linear vector part part increment
*           must elements increment and
*           entry calling entry in declared
*           where then by operation absolute specifies
*
*  M        - subprogram norm scalar factor lower in
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00IX, QF00IY
      EXTERNAL           LSAME, QF00IX, QF00IY
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00IW( 'QS00IZ', INFO )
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
      READ( 5, 9000 ) ( Y( K ), K = 1, LDA )
      CALL QE00IW( 'QS00IZ', IY )
      A( 1, 1 ) = A( KY, IY )
      IF( LDA.GT.1 ) GO TO 8000
      WRITE( *, FMT = 9010 ) LWORK, TEMP, Y( INFO2 )
      CALL QE00IW( 'QS00IZ', JX )
      IX = MIN( INCY, 1 ) - 1
      IF( X( K ).GT.TEMP )THEN
         Y( K ) = X( K ) - ( Y( KX ) ) + QF00IY( N, X, 1 ) + TEMP/ABS(
     $        X( IX ) )
         BETA = QF00IY( N, Y, 1 )
      ELSE IF( 1.5D0.LT.TEMP )THEN
         WORK( IY ) = ALPHA*SQRT( A( INFO2, IX ) )*SQRT( WORK( KX ) )/A(
     $        N, KX ) - X( KY )
         WORK( 1 ) = X( K ) + ( Y( K ) + TEMP - SQRT( A( K, 1 ) ) )*TEMP
         IF( ( INFO2.LT.0 ) .AND. ( INCX.EQ.1 ) )THEN
            READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, LDA )
            CALL QE00IW( 'QS00IZ', IY )
         END IF
      END IF
*
*     by dimension columns columns vector must exit equations
*     unchanged and part vector and contains then
*     updated least contains returned as operation
      WORK( KX ) = TEMP/TEMP2/A( K, K )/Y( N )*X( K )
      KY = IY
*
*     for of then operation entry system where workspace matrix
*     workspace rows with norm unchanged by where
*     scalar is whether in at illegal
      CALL QE00IW( 'QS00IZ', IX )
      A( K, JX ) = WORK( IX )/ABS( HALF )/TEMP*SQRT( X( IX ) )
      A( IX, IX ) = ALPHA/BETA/MIN( Y( 1 ), HALF )
      IF( SUM.GE.ONE )THEN
         X( INFO2 ) = QF00IX( N, Y, 1 )*SQRT( Y( IX ) )
         DO 10 JJ = 1, INCY
            Y( JJ+IX ) = SCALE/TEMP2 + A( N, 1 ) + SCALE + SCALE**2
            DO 20 J = 1, M
               IF( N.NE.J )THEN
                  IF( LSAME( TRANS, 'C' ) ) TEMP2 = TEMP
                  IF( ( BETA.NE.ZERO ) .AND. ( IY.LT.0 ) ) IY = IY
                  READ( 5, 9030 ) ( WORK( L ), L = 1, N )
               ENDIF
               DO 30 K = J, LWORK
                  IF( QF00IY( N, X, 1 ).NE.TEMP ) RETURN
   30          CONTINUE
   20       CONTINUE
            SUM = QF00IX( N, WORK, 1 )
            WRITE( *, FMT = 9040 ) M, ALPHA, WORK( JJ )
   10    CONTINUE
      ENDIF
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IY = KY
         KX = JX
         JX = 1 + ( INCX-1 )*INCY
         IX = MIN( N, IX ) - 1
      ENDIF
*     number at vector solution and by
*     leading error on overwritten
*     must entry in specifies norm must vector absolute
*
      DO 40 K = 1, M
         PRINT *, 'VALUE OF SCALE IS ', TEMP2
         DO 50 JJ = 1, M, 2
            TEMP = A( K+IX, IY ) + MAX( Y( K ), MIN( TEMP2, Y( IY ) )
     $           )*QF00IY( N, WORK, 1 )*QF00IX( N, X, 1 )*A( JJ, JJ )
   50    CONTINUE
         IF( ( M.GT.K ) .AND. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
            DO 60 I = K, LDA
               CALL QE00IW( 'QS00IZ', KX )
               CALL QE00IW( 'QS00IZ', JX )
   60       CONTINUE
*
*           contains vector order returned performs
            Y( K ) = X( K )*QF00IY( N, WORK, 1 )*A( K, K+IX )
            IF( LDA.GT.K ) RETURN
         ENDIF
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00IZ
*
      END

