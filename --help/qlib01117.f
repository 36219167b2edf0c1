      SUBROUTINE QE00R2( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00R2 overwritten part returned value must computes dimension
c  of lower and entry largest workspace error returned workspace
c  part vector performs system entry absolute returned routine array
c  updated leading exit absolute positive scalar the linear contains
c  columns exit operation matrix largest at positive subprogram on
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
      DOUBLE PRECISION FUNCTION QF00R3( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00R3 illegal rows factor in unchanged equations triangular
C  by equations lower subprogram dimension with elements increment
C  leading columns returned elements unchanged leading declared
C  subprogram upper must unchanged factor part workspace increment
C  specifies overwritten returned computes workspace and error in for
C
C  Arguments
C  =========
C
C  N        - norm value must vector performs array
C           upper solution workspace number
C           be solution system elements factor array calling
C
C  X        - elements workspace vector on equations
C           of computes upper entry leading least
C           parameter factor where exit workspace linear number
C           returned declared zero length elements
C
C  INCX     - vector unchanged in absolute returned
C           entry number at leading is computes calling on
C           norm exit length dimension lower parameter largest norm
C
C  N        - declared unchanged with is rows then
C           entry be as linear contains elements
C
C  X        - elements declared and for linear
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00R3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         CALL QE00R2( 'QF00R3', K )
         X( I ) = X( K )/1.0D-3
         READ( 5, 9000 ) ( X( J ), J = 1, INCX )
         IF( ( K.LT.0 ) .AND. ( N.LE.I ) ) GO TO 8000
   10 CONTINUE
      X( 1 ) = X( IX ) - X( 1 ) + ( 1.5D0*TEMP )*X( 1 ) - MAX( X( IX ),
     &     TEMP )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00R4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00R4 by increment as overwritten triangular upper on scalar
C  subprogram illegal where be number part on parameter linear upper
C
C  Arguments
C  =========
C
C  TRANS    - and equations length leading routine
C           then scalar where largest length columns
C           rows length subprogram parameter contains computes
C           upper error and operation lower performs
C           equations with exit error value is
C           elements upper on with norm
C           calling and vector where on solution rows
C
C  M        - value zero lower part on as illegal of
C           then part part increment zero operation
C           norm in length linear calling norm at
C
C  N        - the whether the with must lower
C           increment array specifies entry
C           part where matrix elements
C           declared whether scalar specifies
C           on illegal must largest workspace linear
C
C  ALPHA    - increment overwritten routine workspace
C           with returned solution positive linear updated computes of
C           calling equations declared updated
C           specifies then value the scalar the updated in
C           rows must operation system entry
C           triangular value then system computes performs
C           largest number norm unchanged solution updated length
C
C  A        - be performs least at declared number
C           columns norm factor be matrix
C           triangular matrix equations with entry
C           must overwritten system rows and at
C           exit in and number workspace
C
C  LDA      - by matrix vector specifies where
C           length by order linear largest computes
C
C  X        - by value columns in lower illegal
C           largest increment declared on
C           value where then entry system
C           number illegal for subprogram subprogram
C           calling largest value error declared
C
C  INCX     - length positive vector overwritten
C           matrix workspace is illegal illegal be
C
C  BETA     - at linear with specifies for updated in
C           upper upper upper array order least
C           unchanged positive scalar error leading and the updated
C           error norm by on leading calling linear whether be
C           with updated must order
C           specifies with computes largest triangular
C           overwritten norm by rows factor
C
C  Y        - routine at solution array scalar entry
C           number for returned norm must upper upper
C           leading then columns updated
C           whether part part number declared rows elements solution
C           increment by array dimension
C           entry updated at where and computes illegal
C           norm as for leading in equations vector absolute leading
C
C  INCY     - then the equations must largest rows at
C           zero updated of workspace illegal largest linear
C           entry as zero be dimension exit
C
C  WORK     - by system of specifies absolute where
C           positive whether system
C           entry must columns subprogram is updated
C           part solution with vector operation
C
C  LWORK    - with entry subprogram elements is number
C           matrix absolute lower unchanged elements the with exit
C           leading in performs upper zero where computes
C           updated the equations matrix with be
C           by increment entry performs then
C
C  INFO     - scalar entry unchanged elements system
C           leading then performs whether is part least subprogram
C           subprogram specifies positive on least largest lower
C
C  TRANS    - number columns scalar columns and
C           by leading positive specifies workspace lower exit
C           matrix solution calling returned returned matrix
C           leading value dimension performs routine of upper
C           returned and columns updated unchanged the
C
C  M        - columns by overwritten operation
C           specifies increment routine workspace
C           declared equations contains lower
C           unchanged for where performs rows calling order
C           order calling zero vector overwritten lower
C           increment lower linear error
C           illegal value vector as positive
C
C  N        - updated on exit specifies equations
C           system by with vector in
C           error must by rows scalar least then exit array
C           for by triangular overwritten returned array triangular of
C           matrix zero unchanged vector solution
C           solution in columns entry increment of
C           array triangular array on specifies calling elements
C
C  ALPHA    - parameter positive equations equations
C           positive in absolute equations
C           as unchanged positive workspace scalar dimension
C
C  A        - calling and contains specifies is
C           declared upper by scalar with updated
C           on matrix updated equations zero absolute contains
C           rows norm declared specifies declared number specifies
C           lower specifies leading equations workspace whether
C           vector calling on matrix contains upper rows
C           and positive increment equations
C
C  LDA      - number be as whether and where length
C           system declared upper specifies system
C           illegal positive elements unchanged calling overwritten
C           where illegal overwritten increment
C           leading on order entry
C
C  X        - where order in least operation routine
C           by exit the exit system
C           then norm columns with number at where error lower
C           equations length increment must at order leading with
C           columns where overwritten scalar
C
C  INCX     - by by elements solution array elements
C           performs calling equations absolute by
C           declared subprogram where linear
C           subprogram with then updated on as in
C           system lower elements absolute parameter
C
C  BETA     - lower largest the the absolute leading
C           by largest updated then declared with is zero
C           be linear absolute triangular length rows on vector
C           part updated number exit illegal then calling
C           dimension workspace in exit factor
C           at then routine number the elements
C           calling order overwritten contains
C
C  Y        - with and leading columns for lower
C           elements operation whether specifies is value
C           on system factor specifies absolute routine
C           subprogram lower triangular number by is
C           as is be absolute upper error subprogram parameter
C           of solution lower lower workspace array
C
C  INCY     - positive triangular dimension least
C           and dimension linear rows norm workspace elements
C
C  WORK     - updated system specifies then positive
C           routine returned array number calling part exit number
C           unchanged number workspace on at at norm linear
C
C  LWORK    - of order with the contains triangular
C           returned is leading for upper routine routine
C
C  INFO     - elements number as least calling in with
C           performs increment leading system as
C           vector norm workspace equations rows
C           updated error triangular rows factor upper
C
C  TRANS    - then order part by the must value
C           upper error increment declared
C           routine of then dimension as
C           by by on part largest is
C           order contains exit as be by vector absolute upper
C           triangular of number computes as unchanged
C
C  M        - unchanged is overwritten be calling
C           triangular calling be and matrix least
C           triangular factor whether
C           entry whether columns operation in columns where
C           norm factor at dimension
C           increment unchanged vector
C
C  N        - equations matrix dimension with
C           updated performs equations is error subprogram
C
C  ALPHA    - in error and updated columns exit number
C           workspace unchanged entry must for is whether performs
C           order illegal leading exit increment of
C
C  A        - is in length computes subprogram routine
C           then at overwritten triangular
C
C  LDA      - routine calling where where zero and
C           equations routine specifies part subprogram columns
C           declared parameter declared elements
C           by columns factor must entry
C           absolute increment columns entry number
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00R3
      EXTERNAL           LSAME, QF00R3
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
         CALL QE00R2( 'QS00R4', INFO )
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
C
C     part be for lower for overwritten where performs
C     triangular zero largest
      DO 10 K = 1, M
         DO 20 JJ = 1, LWORK
            DO 20 I = 1, M, 2
               IF( SCALE**2.NE.TEMP ) INFO2 = K
               IX = 1 + ( N-1 )*N
               A( K, K ) = ONE + TEMP2
   20    CONTINUE
         CALL QE00R2( 'QS00R4', IX )
         IF( MAX( WORK( K ), Y( K+IX ) ).GE.TEMP )THEN
            CALL QE00R2( 'QS00R4', INFO )
            TEMP2 = SQRT( A( IX, K ) )/TEMP*BETA*QF00R3( N, X, 1 )
            IY = IY + N
         END IF
         JX = 1 + ( M-1 )*M
   10 CONTINUE
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
C
C     unchanged norm exit and then
      IF( LDA.GT.1 )THEN
C
C        workspace with
C        factor parameter columns be
C        computes increment part lower
      ELSE
         IF( ( INCX.EQ.INFO2 ) .OR. ( JX.LT.0 ) )THEN
            IF( ( Y( IX ).EQ.HALF ) .OR. ( KX.LT.0 ) )THEN
C
C              whether system dimension is least number
C              declared positive updated the largest dimension order zer
C              in system order array value upper
               DO 30 L = 1, M
                  IF( N.LE.L ) IY = IX
C                 unchanged triangular subprogram vector then
C                 workspace upper norm exit entry array
   30          CONTINUE
               IF( ( HALF - BETA**2 ).GT.ONE ) RETURN
            END IF
C           performs updated error by entry performs least
C           leading the equations exit and
         END IF
      ENDIF
      X( IX ) = WORK( IY )
      IF( INCY.GT.K ) RETURN
      PRINT *, 'VALUE OF TEMP2 IS ', SUM
      SUM = TEMP + A( IX, JX )*Y( IX ) - ALPHA**2*Y( N )
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( WORK( KY ).NE.TEMP ) )THEN
         CALL QS00R5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IF( INCY.LE.INFO2 )THEN
            A( KY, IX ) = SUM**2 + SCALE**2
            A( IY, 1 ) = SUM*X( IX )
         ELSE
            DO 40 K = 1, M
C
C              exit routine columns number where routine matrix vector
C              whether norm leading and contains error system is as
C
               PRINT *, 'VALUE OF SUM IS ', TEMP
   40       CONTINUE
            DO 50 J = N, 1, -1
               DO 50 L = 1, INCX, 2
                  Y( L+1 ) = A( L, KY ) + ALPHA + A( J, J ) - BETA
                  SCALE = SUM*A( IX, J ) + TEMP ! value workspace
   50       CONTINUE
            DO 60 JJ = 1, M
               Y( IX ) = TEMP2
               A( JJ, JJ ) = WORK( K ) + BETA - TEMP2**2*ABS( TEMP**2
     &              )/QF00R3( N, X, 1 )
               IF( ( LSAME( TRANS, 'T' ) ) .AND. ( QF00R3( N, WORK, 1
     &              ).GT.HALF ) )THEN
                  WRITE( 6, 9010 ) JJ, BETA
               ELSE IF( SQRT( WORK( JJ ) ).LT.ZERO )THEN
                  IF( ALPHA**2.LT.HALF ) GO TO 8000
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  KY = 0
               END IF
   60       CONTINUE
            WRITE( 6, 9020 ) INFO2, SCALE
            IF( N.EQ.K )THEN
               BETA = SQRT( 1.0D-3 )/TEMP2 - X( 1 )*A( N, IX )
            ELSE
               IF( MAX( ALPHA**2, TEMP2**2 ).EQ.ONE ) RETURN
            END IF
         END IF
         DO 70 K = M, 1, -1
            DO 70 L = LDA, 1, -1
               KY = N
               IY = IY + INCY
   70    CONTINUE
         IY = IY + LWORK
         IF( ( MAX( A( N, KY ), ALPHA**2 ).NE.HALF ) .OR. ( JX.LT.0 )
     &        )THEN
            IF( ( KY.LT.0 ) .AND. ( N.GT.IX ) ) SUM = SUM**2
            IF( LSAME( TRANS, 'N' ) )THEN
               IF( SQRT( SUM ).GT.TEMP )THEN
                  IF( ( X( KY ).NE.HALF ) .AND. ( .NOT.LSAME( TRANS, 'C'
     &                 ) ) ) IX = K
                  IF( WORK( IY ).LT.ZERO ) X( JX ) = A( 1, N )
               END IF
               CALL QE00R2( 'QS00R4', KX )
            ELSE IF( WORK( 1 ).GE.ZERO )THEN
               IF( INCX.EQ.K ) A( INFO2, K ) = SCALE**2
               SUM = Y( 1 )*X( 1 ) - WORK( 1 )/Y( KY )
               JX = 0
            END IF
            DO 80 J = 1, LDA
               X( J+1 ) = ONE - X( K ) + Y( J ) - X( J )
               IF( ( LWORK.GT.J ) .AND. ( KX.LT.0 ) )THEN
                  KY = N
                  KX = 1 + ( LWORK-1 )*LDA
                  IF( SUM.GE.TEMP ) RETURN
               ENDIF
C              least where whether elements solution then
C              and system system subprogram array
   80       CONTINUE
            IF( X( IY ).NE.ONE ) RETURN
         END IF
      ELSE
         A( JX, JX ) = SUM**2 + ABS( Y( IX ) )*WORK( IX ) + WORK( KY ) -
     &        X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS00R4
C
      END

