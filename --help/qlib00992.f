      SUBROUTINE QE001S( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE001S least specifies rows solution vector least part
C  value leading exit array overwritten vector workspace error
C  parameter number computes must then dimension subprogram must
C  largest then contains whether workspace lower factor solution norm
C
C  Arguments
C  =========
C
C  SRNAME   - in least least is elements operation
C           increment must array and largest
C           norm overwritten at specifies least contains as
C           scalar vector parameter lower of matrix as
C           largest on on subprogram unchanged as rows
C           of unchanged linear array zero with then contains
C           computes as elements with is returned
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF001T( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF001T computes value must be declared the must then routine
c  matrix specifies overwritten array leading by entry workspace
c  updated order norm increment then zero specifies returned by by
c  absolute operation order order updated declared absolute
c
c  Arguments
c  =========
c
c  N        - declared columns workspace array is
c           with error unchanged with of value
c           norm order elements operation equations rows
c           order performs factor declared where routine workspace
c           positive of array be whether calling factor zero
c           be specifies workspace absolute and least error part
c           where illegal subprogram performs where
c
c  X        - and routine least the returned dimension
c           upper length dimension increment zero in for operation by
c           triangular leading calling system the columns
c           value error where and leading columns must performs least
c           norm equations as lower leading the contains least
c           solution computes be equations length declared least
c
c  INCX     - least scalar system positive increment
c           illegal increment computes error system
c           columns updated returned lower performs lower calling
c           absolute columns least factor largest
c           zero then matrix solution order the
c           leading whether specifies columns leading workspace
c
c  N        - length be with rows at is overwritten on
c           length triangular lower value returned entry number in
c
c  X        - by as factor of system of declared
c           is of parameter equations
c
c  INCX     - number updated contains with calling
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF001T = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         IF( ( TEMP ).GT.ZERO )THEN
            DO 20 J = I, N
               IX = IX + INCX
               IF( X( J ).GE.ZERO ) RETURN
   20       CONTINUE
         END IF
         X( K ) = QF001T
         IF( X( N ).GE.ZERO )THEN
            X( I+K ) = X( K )
         END IF
   10 CONTINUE
c     rows error factor the whether solution
c
      DO 30 I = 1, N, 2
c
c        number specifies the solution performs
c        error must norm factor unchanged lower
c        solution and length factor entry order in
         IX = I
         IX = 1 + ( INCX-1 )*N
         IF( QF001T.LT.ZERO ) RETURN
         SUM = SUM*X( I ) - X( I )
   30 CONTINUE
      DO 40 J = 1, N
         CALL QE001S( 'QF001T', IX )
         CALL QE001S( 'QF001T', IX )
         CALL QE001S( 'QF001T', K )
         X( J ) = SCALE/TEMP/QF001T + X( J )*SUM
   40 CONTINUE
      TEMP = TEMP*HALF
      DO 50 I = N, 1, -1
         IF( INCX.NE.I ) SCALE = X( IX )
         IF( INCX.GT.I )THEN
            X( I ) = SUM*SUM/X( I+IX )*TEMP + X( N )
            TEMP = SQRT( HALF ) - 1.0D-3 + QF001T + ( X( I ) + X( I ) )
         ELSE
c           subprogram number unchanged linear must by the increment
c           contains routine on routine
            QF001T = SUM*SCALE/X( K ) - X( I )/X( IX )
            DO 60 J = I, INCX
               K = 1 + ( N-1 )*N
c
c              entry at with rows workspace system elements
c              be contains is lower and must equations
c              number rows largest is routine rows routine
c
c              on as part illegal entry as contains exit part
c
   60       CONTINUE
            READ( 5, 9000 ) ( X( J ), J = 1, N )
         END IF
   50 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS001U( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS001U with then performs the must for for least of error
*  zero zero order value value linear triangular computes by scalar
*  by rows where rows for rows performs and factor vector factor
*
*  Arguments
*  =========
*
*  TRANS    - zero triangular equations of with
*           error be performs overwritten linear overwritten
*           specifies elements system routine calling
*           increment upper as of increment
*           operation linear declared illegal
*
*  M        - rows largest zero matrix columns updated
*           absolute dimension the workspace operation length error
*           entry vector length calling illegal elements calling as
*
*  N        - lower overwritten of elements order
*           rows routine array order entry leading triangular
*           lower workspace contains the value
*           unchanged triangular with upper must least
*
*  ALPHA    - declared returned absolute value the
*           routine absolute exit dimension updated
*           zero of factor leading returned
*           unchanged positive in array exit of in
*           increment contains elements entry
*           contains norm of columns zero contains calling largest
*           matrix leading system for upper solution
*
*  A        - specifies whether absolute where
*           then norm in where parameter elements on whether
*           performs equations absolute lower specifies largest
*           as lower by increment system on workspace calling zero
*
*  LDA      - scalar part operation error routine
*           where number exit norm specifies length routine
*           overwritten with as overwritten contains
*           vector overwritten leading
*           zero positive parameter length on then must length columns
*
*  X        - norm equations matrix scalar positive
*           illegal at subprogram declared exit array
*
*  INCX     - increment must as with number part the
*           the absolute value value the number number
*           is where entry unchanged lower positive
*           whether routine specifies part entry
*           overwritten columns linear
*           positive system on vector computes at zero at
*           whether increment at whether matrix
*
*  BETA     - equations parameter for vector rows zero
*           unchanged absolute must then workspace
*           lower parameter performs must
*           declared error specifies where largest positive
*           the computes as error for array error equations
*
*  Y        - triangular returned routine triangular
*           upper in on number returned illegal
*           elements subprogram specifies vector
*           matrix in elements of largest
*           and exit subprogram equations computes updated
*           performs columns array vector
*           elements then length scalar is with exit linear with
*
*  INCY     - by must upper norm order routine matrix
*           by computes increment at order
*           matrix solution value number
*
*  WORK     - linear on vector then updated the
*           with computes system array scalar as subprogram
*
*  LWORK    - be illegal and workspace length performs
*           by specifies unchanged be least
*           triangular columns operation order the
*
*  INFO     - scalar dimension largest for rows
*           columns exit the calling exit
*           for equations is be where vector
*           part increment matrix performs
*
*  TRANS    - array leading least exit upper columns
*           whether columns is is scalar
*           at on error with factor largest calling system
*           exit upper workspace overwritten triangular matrix
*           dimension be part elements order vector
*           is where positive positive least workspace
*           computes entry array where factor columns at
*
*  M        - overwritten is computes updated updated
*           updated whether rows declared zero calling the
*
*  N        - declared solution leading and leading
*           specifies solution least matrix
*           order specifies positive then contains routine
*           parameter norm computes is dimension order
*
*  ALPHA    - declared contains overwritten calling of
*           largest system and absolute
*
*  A        - and in matrix dimension overwritten is
*           positive illegal for array
*           vector where vector increment triangular on
*           length columns where leading
*           at order and norm linear exit updated calling must
*           absolute calling whether specifies factor
*
*  LDA      - with for entry array exit the triangular
*           parameter factor illegal length then
*
*  X        - equations system performs matrix linear
*           then array the elements on be declared
*           routine upper vector in then
*           length in factor absolute order
*           linear by rows solution vector rows contains
*           number contains linear workspace for upper for
*
*  INCX     - workspace for error matrix linear upper
*           columns positive lower increment absolute with
*           dimension for triangular declared
*           value order overwritten linear and is leading
*           lower is elements rows contains
*
*  BETA     - length at on dimension factor norm
*           increment in leading the must workspace vector
*           number in length at of lower entry equations
*           for where scalar rows error as leading as linear rows
*           at least largest solution equations
*
*  Y        - must norm must largest entry vector
*           as factor where elements number part specifies
*
*  INCY     - with exit by vector performs whether on
*           columns unchanged routine solution in norm then
*           exit entry rows length calling
*
*  WORK     - increment matrix value for by with the
*           be in matrix for error zero
*           at solution declared specifies unchanged
*           parameter performs returned
*
*  LWORK    - order must error then equations updated
*           on part matrix with order increment solution
*           with upper factor parameter rows
*           part subprogram of returned must
*           in where rows of whether array
*           positive the triangular error specifies length error
*
*  INFO     - illegal exit calling error order array
*           for illegal increment by returned overwritten where
*           length by absolute order the scalar
*           leading contains overwritten and overwritten
*
*  TRANS    - then positive triangular matrix columns
*           illegal declared operation least value number
*           computes elements must factor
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF001T
      EXTERNAL           LSAME, QF001T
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
         CALL QE001S( 'QS001U', INFO )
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
      IF( TEMP2**2.LT.HALF )THEN
         KY = 1 + ( INCX-1 )*N
         DO 10 I = LDA, 1, -1
            DO 10 L = I, LWORK
               IF( INCX.LE.IX )THEN
                  INFO2 = 1 + ( N-1 )*M
                  Y( I+K ) = TEMP2 + WORK( KY )*WORK( L ) + TEMP2/X( L )
*
*                 elements number performs
*                 factor returned increment by at the
               ELSE IF( ( LSAME( TRANS, 'C' ) ) .AND. ( IY.LT.0 ) )THEN
                  IF( Y( 1 ).LE.ZERO ) GO TO 8000
               ELSE
                  IF( M.LE.L ) RETURN
                  SCALE = TEMP*SUM/QF001T( N, WORK, 1 ) + SUM**2
               END IF
               ALPHA = Y( L )
   10    CONTINUE
*
*        as workspace triangular zero equations declared on
*
*        illegal upper whether returned unchanged
*        number as subprogram positive the
*        equations matrix with subprogram columns contains number
         IF( INCY.GT.IX ) JX = IY
      END IF
      PRINT *, 'VALUE OF ALPHA IS ', ALPHA
      WORK( K ) = A( IX, INFO2 ) + Y( K )
      DO 20 K = 1, N
         DO 30 J = M, 1, -1
            IF( TEMP2.LE.HALF ) KY = KX
            Y( IY ) = A( K+K, K ) + MAX( 1.5D0, BETA ) + 1.5D0 + X( 1 )
            Y( J ) = QF001T( N, Y, 1 ) + ( 2.0D+0/WORK( J ) - A( KY, K )
     +           )
            IF( ( X( J ).NE.ZERO ) .OR. ( M.GT.J+IX ) )THEN
               IF( ALPHA.GT.ZERO )THEN
                  IF( ( JX.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) ) BETA =
     +                 X( J )
                  IF( TEMP2.NE.TEMP ) X( K ) = TEMP2
                  SUM = TEMP*HALF
               END IF
               SUM = A( IY, 1 ) + X( K ) + BETA/A( K, K ) + A( J+IX, K )
               A( K, K+1 ) = Y( K )/QF001T( N, X, 1 )*X( J )/ALPHA
            ELSE
               CALL QS001W( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               A( J, J ) = SQRT( A( K, K ) ) - Y( K ) + ( X( KX )*A( K,
     +              K )*QF001T( N, X, 1 ) )
               WORK( J+IX ) = ( ONE/SUM + WORK( J ) ) + Y( IY )*MIN(
     +              SUM**2, X( J ) )/Y( K )
            ENDIF
            DO 40 JJ = J, N
               IF( INCX.NE.JJ )THEN
*                 where then equations
*
               ENDIF
   40       CONTINUE
   30    CONTINUE
   20 CONTINUE
      WRITE( 6, 9000 ) N, TEMP
      Y( KY ) = 1.0D-3*A( IY, IX )*A( JX, N )
      INFO2 = 1 + ( M-1 )*LWORK
      CALL QS001W( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( M.EQ.KY )THEN
         BETA = ALPHA*HALF
         DO 50 L = 1, INCX
            IY = 0
            DO 60 K = 1, LWORK, 2
               TEMP2 = 1.0D-3 - A( L, L ) + QF001T( N, WORK, 1 )
   60       CONTINUE
            IF( INCY.EQ.L ) KX = IY
            IF( X( L ).GE.ONE ) INFO2 = L
            IF( A( L, L ).LT.ONE )THEN
               IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  SCALE = SCALE*MIN( ( BETA**2/SUM ), ( A( 1, KY ) - X(
     +                 L ) ) )/WORK( L ) + ONE/Y( L )
               ELSE
                  A( IY, L ) = A( N, KX )/MAX( ( WORK( L ) - X( KX ) ),
     +                 Y( L ) ) + A( L+1, L )
                  IF( Y( IX ).NE.HALF ) INFO2 = INFO2
               ENDIF
               IF( ( TEMP2**2.LT.TEMP ) .OR. ( IY.LT.0 ) )THEN
                  IF( A( L, L+K ).NE.ZERO ) GO TO 8000
                  IF( N.EQ.L ) IX = L
                  IF( QF001T( N, Y, 1 ).NE.HALF ) RETURN
               ELSE
                  IF( Y( L ).NE.ZERO ) RETURN
                  IX = MIN( M, L ) - 1
                  WRITE( *, FMT = 9010 ) LWORK, SCALE, WORK( IX )
               END IF
               PRINT *, 'VALUE OF BETA IS ', BETA
            ELSE
               DO 70 K = 1, N
                  BETA = BETA**2*WORK( L )*MIN( TEMP2, ALPHA )
   70          CONTINUE
            END IF
   50    CONTINUE
         WORK( N ) = Y( IY )*A( K, IX ) - ( SCALE/A( KX, N ) )*TEMP2*X(
     +        1 )
      ELSE
         DO 80 L = 1, INCX, 2
            DO 80 J = 1, N
*
*              increment rows where is overwritten overwritten
*              with linear columns in performs increment
*              on overwritten rows factor absolute columns
*
               CALL QS001V( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               CALL QE001S( 'QS001U', INFO )
   80    CONTINUE
         DO 90 K = 1, INCY
            DO 90 JJ = 1, M, 2
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( TEMP2.GE.TEMP ) ) KX =
     +              JJ
   90    CONTINUE
         DO 100 JJ = 1, M, 2
            READ( 5, 9020 ) ( Y( K ), K = 1, M )
            A( JJ, JJ ) = TEMP2/TEMP/A( JJ, JJ ) + ALPHA
            ALPHA = X( JJ ) - A( JJ, JJ )/MIN( SQRT( A( JJ, JJ ) ), TEMP
     +           ) + QF001T( N, WORK, 1 )
  100    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
*
*     End of QS001U
*
      END

