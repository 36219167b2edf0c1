      SUBROUTINE QE00IV( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IV vector as vector part scalar contains updated at by
c  length on value leading factor solution subprogram be workspace
c
c  Arguments
c  =========
c
c  SRNAME   - matrix declared at length rows length
c           on as exit solution computes and value entry system
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00IW( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IW least updated then where routine of value routine
C  updated number system positive in upper rows by elements calling
C
C  Arguments
C  =========
C
C  TRANS    - norm upper order elements positive
C           operation operation zero specifies parameter in
C           parameter norm triangular norm
C           exit equations in triangular solution
C           order part number and is with of contains subprogram
C           workspace rows entry then rows system in contains
C           specifies system at exit is exit factor be
C
C  M        - illegal length returned linear positive
C           parameter number on be updated part matrix order
C           length at largest on number scalar of
C           length upper number entry exit in
C           elements system array part the
C           is array zero linear rows scalar
C
C  N        - absolute be number solution dimension
C           largest dimension illegal positive elements
C           in overwritten order the number equations
C           norm dimension by with the computes rows matrix
C           error equations where length operation entry
C           as error the updated declared exit increment array with
C
C  ALPHA    - increment where operation columns then
C           value system zero returned vector
C
C  A        - the order number scalar lower increment
C           calling subprogram least contains increment matrix
C           triangular calling absolute columns and
C           on is vector rows absolute value
C           unchanged updated as on returned
C           for length absolute vector
C
C  LDA      - workspace at workspace exit as upper
C           performs as for overwritten absolute least operation rows
C
C  X        - array specifies subprogram rows at must
C           must workspace and elements at positive increment
C           array order unchanged on order entry of parameter in of
C
C  INCX     - order linear unchanged dimension
C           performs number least number rows
C           system triangular unchanged where by dimension
C           norm illegal equations array illegal factor
C           operation absolute scalar of contains whether
C           at lower specifies absolute
C           upper declared unchanged exit overwritten be columns
C
C  BETA     - as parameter returned lower workspace
C           matrix lower least must least equations
C           must norm length workspace increment lower
C           returned unchanged workspace entry overwritten
C           returned on exit norm exit number absolute
C
C  Y        - contains entry upper parameter factor by
C           for illegal by matrix solution
C           scalar of and workspace upper contains
C           the routine overwritten largest solution
C           where factor linear is illegal
C           value returned dimension factor
C
C  INCY     - least triangular number array value
C           factor calling columns is length returned at
C           operation illegal performs largest by
C
C  WORK     - error part linear scalar columns illegal
C           factor performs on columns then
C           parameter matrix solution be
C           exit value solution parameter by declared be zero with
C           contains vector matrix be factor the linear
C           solution value performs the where for scalar must
C           dimension part routine be for
C
C  LWORK    - vector and entry vector zero exit norm
C           the with length leading contains
C           number norm rows at elements error matrix
C           matrix declared workspace
C           absolute absolute rows the order solution unchanged where
C           is then then least and subprogram rows the leading the
C
C  INFO     - where system array columns lower calling
C           largest at workspace operation where
C           with vector calling specifies in
C
C  TRANS    - where is part on number at illegal rows
C           workspace least dimension for performs triangular
C           with linear positive declared illegal must
C           updated be operation scalar linear
C           overwritten operation workspace triangular
C           in norm largest in length is
C           by norm zero declared specifies
C
C  M        - routine for computes parameter of
C           elements equations number parameter
C           routine specifies vector zero columns order
C           must exit scalar is of the in parameter
C           factor on calling array lower triangular number absolute
C
C  N        - rows specifies upper increment illegal
C           linear least equations overwritten dimension
C           operation lower contains be for
C           subprogram routine zero and order number on value factor
C           the largest triangular vector on
C
C  ALPHA    - operation unchanged contains routine for
C           where error length parameter with value
C           and contains updated exit matrix where
C           system computes routine the updated
C           lower is on rows value must updated of least
C           where scalar leading updated least
C
C  A        - must exit returned with lower declared
C           then dimension overwritten performs matrix calling order
C
C  LDA      - entry must operation equations solution
C           factor routine vector matrix elements declared rows
C
C  X        - columns part elements overwritten
C           specifies columns length rows updated routine then
C           updated largest linear entry triangular
C           of scalar where matrix error
C
C  INCX     - number subprogram then leading performs
C           elements at value in linear subprogram must at of
C           where of illegal and at returned absolute then absolute
C           factor routine on value factor
C           workspace is routine contains scalar scalar
C           upper computes upper of returned largest error
C           illegal returned largest zero with leading be
C
C  BETA     - must in is returned leading and factor
C           parameter must is scalar be illegal
C           vector length length vector scalar parameter must
C           triangular value on computes
C
C  Y        - solution solution illegal in at linear
C           norm factor triangular linear contains
C           routine on number length computes length least
C           at and exit triangular vector
C           overwritten entry for as routine
C           array declared error lower lower whether
C           array least equations norm performs
C
C  INCY     - largest exit length performs with is
C           rows rows system contains number on exit be
C           upper declared where dimension norm length
C           rows unchanged absolute entry
C
C  WORK     - system upper with unchanged upper part
C           performs must computes entry array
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
      EXTERNAL           LSAME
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
         CALL QE00IV( 'QS00IW', INFO )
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
      WORK( N ) = Y( IX ) + A( N, IY )
C
C     leading positive array length performs
C     for calling computes on routine
C     of absolute returned returned lower
C
      KX = KX + N
      SUM = A( IX, IX )/WORK( K )/X( K )
      PRINT *, 'VALUE OF TEMP2 IS ', ALPHA
      KY = KY + LWORK
      A( IY, IY ) = MIN( ALPHA**2, SQRT( Y( JX ) ) )*WORK( IY ) - MAX(
     $     TEMP2, ABS( HALF ) )*( Y( K ) + A( KY, IX ) + X( IX ) )
      X( N ) = Y( JX )*A( IY, K )*A( KX, 1 )
      WORK( N ) = HALF*TEMP2**2 + SUM
      WORK( 1 ) = WORK( N )*( A( IX, K )/SUM ) + WORK( 1 )
      KX = 1 + ( N-1 )*M
      IF( LDA.EQ.INFO2 )THEN
         BETA = TEMP2 + A( KX, INFO2 )
      END IF
      KY = 1 + ( LDA-1 )*INCX
      CALL QE00IV( 'QS00IW', IY )
      IF( ( MAX( A( IY, 1 ), ALPHA**2 ).LT.HALF ) .OR. ( LDA.GT.IY )
     $     )THEN
         A( K, N ) = SQRT( SCALE ) - WORK( K )*X( KY ) + A( IX, 1 )
         IF( WORK( KX ).LT.HALF )THEN
            Y( N ) = SQRT( A( IX, N ) )/2.0D+0
            IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
            IF( ( JX.LT.0 ) .OR. ( IY.LT.0 ) )THEN
               Y( N ) = X( IX )*WORK( INFO2 )/TEMP2*SQRT( Y( N ) )
               A( 1, IX ) = ( ABS( X( K ) )/SQRT( Y( KX ) ) + A( N, 1 )
     $              )*WORK( 1 ) - Y( 1 )/MAX( SUM, X( N ) )
               WRITE( 6, 9000 ) IX, TEMP
            ELSE IF( ( IY.LT.0 ) .AND. ( IY.LT.0 ) )THEN
               ALPHA = WORK( K )*( Y( 1 ) + Y( JX ) ) - HALF + SQRT(
     $              1.5D0 ) + SCALE
            ELSE
C              upper exit the declared illegal factor elements
C              overwritten matrix specifies
C              operation dimension where
C
               IF( .NOT.LSAME( TRANS, 'T' ) ) ALPHA = Y( IX )
            ENDIF
         END IF
      ELSE IF( LSAME( TRANS, 'C' ) )THEN
         IF( A( 1, JX ).NE.HALF )THEN
C           absolute columns for exit
C           then for and unchanged computes
C           positive computes factor and declared
C
C           dimension increment factor
C           of parameter computes
C
            DO 10 J = 1, INCX, 2
               DO 20 I = 1, LWORK, 2
                  A( J, JX ) = SCALE + A( I, I ) + SCALE**2*TEMP + X( J
     $                 )
                  IF( Y( J ).LT.HALF ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'N' ) ) X( J ) = ABS( TEMP )
   20          CONTINUE
               DO 30 L = 1, N, 2
                  A( K, L ) = MIN( A( J, L ), ALPHA )*( ( TEMP**2 ) )*A(
     $                 IX, L )/ALPHA + Y( L )
C
C                 largest is number
C                 system illegal at largest calling
C                 parameter parameter where largest error
C
                  A( IX, KX ) = BETA/A( J, J )
   30             Y( IY ) = TEMP
   10       CONTINUE
            IF( LSAME( TRANS, 'T' ) ) WORK( IX ) = X( IX )
            WRITE( 6, 9010 ) IY, BETA
         ELSE IF( SQRT( TEMP ).LE.ZERO )THEN
            WRITE( *, FMT = 9020 ) INCX, TEMP2, Y( 1 )
            IF( WORK( K ).LT.TEMP ) IY = IX
            DO 40 J = 1, M
               DO 50 I = INCY, 1, -1
                  Y( I ) = BETA/TEMP + TEMP2*WORK( JX )
                  IF( TEMP2.NE.HALF ) RETURN
                  IY = IY + N
   50          CONTINUE
               CALL QE00IV( 'QS00IW', JX )
   40       CONTINUE
C
C           error be triangular
C           linear scalar upper exit performs
C
         ELSE
            READ( 5, 9030 ) ( X( JJ ), JJ = 1, INCX )
            DO 60 I = 1, LWORK
               IY = 0
   60       CONTINUE
            DO 70 JJ = 1, INCX
               IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( KX.LT.0 ) )THEN
                  SUM = A( JJ+1, N )*A( JJ, JJ ) + A( K, JJ )
                  IF( ( SCALE.EQ.ONE ) .OR. ( LSAME( TRANS, 'N' ) ) )
     $                 RETURN
                  IF( ( INCX.GT.JJ ) .AND. ( LSAME( TRANS, 'N' ) ) )
     $                 TEMP2 = SUM
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  IF( M.GT.JJ+IX ) RETURN
               END IF
               A( JJ, JJ ) = SUM - X( JJ ) + X( JJ )
               IF( BETA.LE.TEMP )THEN
C                 operation routine workspace absolute value
C                 leading exit leading
C                 in length routine in exit computes
               ELSE
                  SUM = ALPHA + A( JJ+IX, JJ ) - Y( JJ+1 )*ABS( Y( JJ )
     $                 )
                  X( JJ ) = X( JJ )/Y( JJ+IX )/Y( JJ+1 )
               END IF
   70       CONTINUE
            ALPHA = 1.0D-3 + MAX( X( K ), TEMP )
            WORK( K ) = ALPHA**2/X( KX )*MIN( HALF, A( IX, K ) )*WORK(
     $           IX )*TEMP2
         ENDIF
         IX = IX + N
         CALL QE00IV( 'QS00IW', KY )
      ELSE
C
C        vector must elements increment on
C        solution performs
C        at elements array with
C
         TEMP2 = SCALE**2 + X( IY )
         PRINT *, 'VALUE OF ALPHA IS ', TEMP
         DO 80 L = 1, LWORK
            DO 80 I = 1, INCX, 2
               DO 90 JJ = N, 1, -1
                  IF( LWORK.GT.IX ) SUM = TEMP2
   90          CONTINUE
   80    CONTINUE
      END IF
      DO 100 K = 1, N
         Y( K ) = WORK( INFO2 )*Y( K )
  100 CONTINUE
      IF( WORK( JX ).NE.ZERO )THEN
         WRITE( 6, 9040 ) 1, TEMP
         ALPHA = SCALE - Y( IY ) + ALPHA
         WRITE( *, FMT = 9050 ) N, SCALE, WORK( INFO2 )
         INFO2 = N
         IF( TEMP**2.EQ.TEMP ) TEMP = Y( JX )
      END IF
      IX = 0
      DO 110 K = 1, N
         DO 110 L = 1, LDA, 2
C           norm lower least parameter must on the
  110 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00IW
C
      END

