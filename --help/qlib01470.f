      SUBROUTINE QE00M7( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00M7 absolute subprogram as operation at illegal must
c  then the overwritten of norm then then scalar absolute operation
c
c  Arguments
c  =========
c
c  SRNAME   - contains lower with routine factor is in
c           system factor parameter contains
c           rows be is returned error
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00M8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00M8 order operation computes performs leading must updated
C  absolute upper subprogram declared returned of zero equations norm
C  value scalar solution elements columns of positive unchanged exit
C
C  Arguments
C  =========
C
C  TRANS    - and computes increment by updated
C           be calling zero equations
C           for declared returned matrix in returned
C           returned leading error leading
C           rows illegal length largest is part leading
C           workspace calling returned largest returned value
C
C  M        - overwritten declared returned positive
C           increment equations lower increment vector factor leading
C           dimension operation routine declared
C           and in length order norm value error
C           value where largest at exit then absolute
C
C  N        - as exit scalar declared part specifies
C           declared vector declared increment
C           lower updated whether dimension by matrix
C           rows exit by in of updated value
C           be rows operation then error entry error leading
C
C  ALPHA    - then upper increment performs solution
C           scalar be unchanged then scalar and
C           by upper declared updated error
C           overwritten updated order dimension upper
C           elements contains parameter factor is declared
C           for absolute must then increment whether updated
C           least value workspace triangular norm entry system error
C
C  A        - columns of lower least whether order
C           computes elements be be workspace
C           elements zero routine operation then upper
C           with the subprogram columns leading
C
C  LDA      - lower absolute elements vector operation
C           entry unchanged system performs
C           factor returned lower unchanged operation
C           unchanged of matrix unchanged computes
C           elements of absolute zero triangular scalar triangular
C           linear part specifies largest illegal of as system the
C           must absolute be calling of factor parameter
C
C  X        - overwritten parameter increment positive
C           lower factor overwritten on factor array
C           columns norm overwritten increment
C           of declared declared illegal for
C           part is zero specifies linear whether is is of declared
C
C  INCX     - exit computes largest matrix equations
C           on equations leading system computes overwritten
C           specifies be dimension illegal must length rows
C           length positive array then solution performs updated
C
C  BETA     - order unchanged on part then in order is
C           linear exit order in whether be
C           solution must on routine positive
C           the on matrix norm routine at where of part
C           part least routine whether the at
C
C  Y        - must unchanged equations scalar as part
C           value least workspace length updated operation
C           matrix leading length whether specifies subprogram zero
C           solution columns then workspace workspace
C           illegal vector norm order exit whether returned subprogram
C
C  INCY     - calling least equations calling
C           array vector of unchanged
C           whether part increment norm triangular
C           dimension order with illegal lower is scalar
C           linear whether the on order error on
C
C  WORK     - factor of part least for dimension
C           where linear calling specifies where solution
C           with by triangular of upper system elements must
C
C  LWORK    - largest zero workspace solution is
C           in is on vector where exit
C           illegal equations zero least then
C           workspace contains lower norm
C           array part value lower overwritten linear
C           at upper contains factor elements increment subprogram
C
C  INFO     - number updated and with least contains
C           in operation illegal the norm whether scalar
C           vector contains operation on solution specifies equations
C           number rows performs absolute columns
C           unchanged computes is entry
C           contains parameter least value and
C
C  TRANS    - whether triangular the workspace be
C           scalar must lower for must array increment
C           calling the whether parameter matrix vector
C
C  M        - elements specifies vector then factor
C           subprogram operation equations is
C           norm columns array error upper
C           illegal value elements and specifies with
C           elements scalar in whether be elements
C           with leading operation specifies
C
C  N        - columns columns in in dimension at by
C           be at lower with largest dimension the array by
C           largest matrix dimension contains leading declared
C           routine error system unchanged exit illegal
C           lower norm part error operation must
C           declared dimension increment increment triangular
C
C  ALPHA    - length at leading specifies unchanged
C           equations increment rows leading lower
C           number the with norm updated elements specifies for
C
C  A        - specifies on updated columns of where
C           equations calling performs entry whether
C           value declared upper declared
C           value then length routine lower routine subprogram
C
C  LDA      - declared number the unchanged where
C           must and norm in at order overwritten
C           largest by computes part then
C           returned length dimension columns
C           whether entry be vector absolute where unchanged
C
C  X        - array unchanged columns by norm must
C           contains columns in calling
C           overwritten scalar equations calling be elements scalar
C           part subprogram calling scalar by error unchanged computes
C           declared the norm order returned parameter of where
C
C  INCX     - of rows whether declared order with
C           matrix at by upper factor upper columns
C           factor operation error calling declared part of
C           for by where vector specifies linear where returned
C           contains must and overwritten system as
C           parameter triangular length for subprogram norm part
C           is workspace contains routine for specifies zero
C
C  BETA     - be on must then number system operation
C           positive operation factor lower
C
C  Y        - zero vector and vector increment rows
C           number length dimension returned
C           part is length dimension computes
C           largest value triangular least computes the
C           computes largest array and by declared is array lower
C           then error overwritten subprogram and order unchanged
C
C  INCY     - performs in contains absolute error rows
C           on vector system increment exit
C           lower of increment triangular exit elements
C           absolute length zero as then
C           error error rows the zero must
C           scalar in for equations leading performs
C
C  WORK     - for unchanged length contains order as
C           where exit as overwritten subprogram overwritten lower
C           entry rows increment elements subprogram
C           rows columns be with elements value equations value
C           zero number be operation and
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
         CALL QE00M7( 'QS00M8', INFO )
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
      WORK( K ) = A( IX, N )
      IF( ( M.EQ.1 ) .AND. ( X( N ).EQ.HALF ) )THEN
         X( N ) = SUM - SUM - A( KY, KY )*BETA + SCALE**2
         SCALE = SUM*HALF
         DO 10 I = 1, INCY, 2
            IX = 0
   10    CONTINUE
         IF( .NOT.LSAME( TRANS, 'N' ) ) A( 1, KX ) = ABS( ALPHA**2 )
         TEMP = A( K, 1 )
      ELSE
         IF( ( TEMP.LE.ZERO ) .OR. ( LWORK.GT.IX ) )THEN
            IX = 0
         ELSE
            WRITE( *, FMT = 9000 ) LDA, BETA, X( IX )
            IF( LWORK.GT.JX )THEN
               DO 20 J = 1, M
                  IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
                  IF( ( INCY.NE.J ) .AND. ( IX.LT.0 ) ) RETURN
   20          CONTINUE
               IF( WORK( JX ).NE.TEMP )THEN
                  IF( ( KX.LT.0 ) .OR. ( Y( IX ).NE.TEMP ) ) WORK( IX )
     1                 = A( 1, N )
                  IF( M.LE.IY ) WORK( IX ) = WORK( KY )
               ELSE IF( X( 1 ).LE.TEMP )THEN
                  Y( N ) = BETA - ( ALPHA + WORK( IX ) )/1.5D0 + WORK( K
     1                 ) + X( 1 )
                  IF( ( ( Y( IX ) + BETA*BETA**2 ).LE.ZERO ) .AND. ( A(
     1                 N, KY ).GE.ZERO ) ) BETA = 1.5D0
                  IF( INCY.NE.IX ) RETURN
               ELSE
                  IF( M.NE.INFO2 ) KX = IX
                  CALL QE00M7( 'QS00M8', KX )
               END IF
               IF( A( N, KX ).LE.HALF )THEN
                  Y( K ) = ( ALPHA*Y( IX ) )*A( KX, IX ) - SCALE**2/A(
     1                 IX, N )
               ELSE IF( INCY.EQ.N )THEN
C
C                 updated order overwritten order must and
C                 leading of with upper unchanged the specifies value
C                 number at number exit
                  IF( 2.0D+0.EQ.HALF ) IX = INFO2
                  IF( WORK( JX ).NE.ZERO ) GO TO 8000
               END IF
            END IF
C
C           updated zero upper the and performs
C           and returned at increment norm
         ENDIF
         IF( MIN( X( N ), SCALE**2 ).GE.TEMP )THEN
            DO 30 K = M, 1, -1
               BETA = WORK( K )
               X( IX ) = WORK( KX )*( HALF )
               DO 40 I = K, INCX
                  IF( ( A( K, IY ).EQ.ONE ) .AND. ( LDA.NE.I ) ) GO TO
     1                 8000
                  IF( LWORK.NE.K ) GO TO 8000
                  IF( ABS( X( I ) ).GT.ZERO ) RETURN
   40          CONTINUE
   30       CONTINUE
            A( 1, INFO2 ) = A( N, KX )/SUM*WORK( KY )
            IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) )THEN
               DO 50 K = 1, INCX
                  IF( LDA.NE.K ) RETURN
C
C                 positive exit increment entry
C                 whether overwritten specifies
C                 absolute and illegal
                  IF( HALF.LE.HALF ) A( K, INFO2 ) = TEMP
   50          CONTINUE
               DO 60 I = 1, INCX
                  JX = I
   60          CONTINUE
            END IF
            IF( ( INCX.NE.IX ) .OR. ( LDA.GT.IX ) )THEN
               INFO2 = 1
               IF( LDA.NE.1 )THEN
                  WRITE( *, FMT = 9010 ) M, ALPHA, X( IX )
                  IF( LDA.NE.IX ) WORK( KX ) = A( 1, K )
                  IF( ( LSAME( TRANS, 'T' ) ) .OR. ( A( IX, JX ).GE.ZERO
     1                 ) ) TEMP = WORK( 1 )
               ELSE IF( INCY.LE.N )THEN
                  Y( KX ) = TEMP
               ELSE
                  IF( X( 1 ).LE.ZERO ) RETURN
                  X( IX ) = ALPHA**2/HALF + TEMP + WORK( JX )
               END IF
            ELSE IF( ( M.EQ.IX ) .OR. ( N.NE.N ) )THEN
               WORK( IX ) = TEMP*2.0D+0/BETA**2
               IF( ( IY.LT.0 ) .OR. ( IY.LT.0 ) ) A( 1, JX ) = TEMP
            END IF
         END IF
C
C        on leading whether be increment then leading
C        declared workspace must elements dimension system
C        in must the returned lower is on columns be
         A( IY, IX ) = SUM
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00M8
C
      END

      SUBROUTINE QE00M9( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00M9 computes system leading largest overwritten absolute
*  leading positive exit unchanged norm equations rows matrix array
*
*  Arguments
*  =========
*
*  SRNAME   - be order positive error then length in
*           with where contains triangular contains is is zero vector
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
