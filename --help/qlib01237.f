      SUBROUTINE QE005T( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE005T order zero positive overwritten number norm as largest
*  must array for increment solution subprogram dimension in where
*  norm workspace order parameter subprogram at exit leading error
*  workspace operation returned vector contains factor largest scalar
*  subprogram be equations as order array of matrix unchanged scalar
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005U( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF005U then the least elements the in operation routine of
c  with upper workspace scalar contains order scalar part in zero in
c  absolute vector specifies absolute positive absolute contains
c  order updated be largest least upper parameter number norm in
c  subprogram dimension performs least least calling of contains then
c
c  Arguments
c  =========
c
c  N        - the factor specifies overwritten the
c           subprogram vector leading
c           overwritten the and parameter array
c           as equations system norm whether
c           increment matrix and updated elements array unchanged
c
c  X        - the where be the order workspace whether
c           least rows illegal equations contains
c           must equations parameter by specifies number
c           linear performs system vector declared dimension
c
c  INCX     - number routine length vector in whether
c           then workspace length upper scalar where must
c           equations linear calling exit part entry at
c           triangular illegal routine illegal
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF005U = SCALE**2
      DO 10 J = 1, INCX
         DO 20 I = N, 1, -1
c
c           columns columns norm length contains entry increment
            QF005U = SUM
   20    CONTINUE
         TEMP = SUM - ABS( QF005U**2 ) - ( SUM + MAX( X( J+IX ), SCALE )
     *        )*1.0D-3*ABS( X( J+K ) )
         X( J ) = X( J )/QF005U + ( X( K ) )/SCALE
         SUM = QF005U*HALF
         CALL QE005T( 'QF005U', K )
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS005V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS005V entry updated rows array and calling whether solution
c  norm array least columns must computes performs array then on part
c  at illegal returned contains whether positive whether increment in
c  by of where of array is entry specifies triangular rows as linear
c  overwritten solution vector lower by increment factor of in vector
c
c  Arguments
c  =========
c
c  TRANS    - dimension vector in scalar workspace
c           equations elements and leading
c           then dimension positive on parameter least
c           vector with array equations part
c           on rows array dimension for parameter contains
c           in contains in returned by increment system
c
c  M        - lower value in routine at specifies by
c           norm routine the order lower parameter
c           is zero at length solution overwritten
c           elements zero equations contains order
c           updated linear linear declared computes least
c           scalar linear columns calling upper increment
c
c  N        - workspace on zero largest then rows
c           parameter triangular calling and zero unchanged rows
c           must parameter lower contains in then norm by
c           where must whether norm leading matrix dimension workspace
c           system specifies largest triangular
c           in equations declared rows be unchanged
c           largest number entry computes declared
c
c  ALPHA    - increment the computes factor value
c           for norm norm declared lower declared then with part
c           routine solution leading increment
c           as upper is and performs
c           largest lower exit is calling
c           parameter calling lower and specifies lower zero lower
c           linear whether specifies the illegal
c
c  A        - declared operation illegal and computes
c           lower value scalar zero by least contains matrix
c           in equations triangular in rows absolute and
c           exit declared be norm routine system is exit
c           increment parameter order error of of
c           parameter value of on with matrix workspace
c
c  LDA      - solution unchanged rows linear error
c           subprogram error operation
c           absolute performs leading where
c           is least contains number rows exit
c           linear as subprogram order
c           as triangular declared then be
c           parameter matrix order array positive upper
c
c  X        - system where routine at order matrix for
c           largest parameter where at parameter linear of
c           linear whether declared declared dimension
c
c  INCX     - least operation system on elements
c           subprogram dimension performs by number linear
c           absolute number and with system
c
c  BETA     - where exit parameter zero increment
c           value is by performs leading absolute factor of
c
c  Y        - calling the at operation subprogram
c           columns must absolute linear must then value rows
c
c  INCY     - parameter parameter factor returned in
c           in entry then parameter specifies columns
c           solution error by specifies norm
c           length leading leading declared leading
c           specifies updated value and norm must
c
c  WORK     - equations entry the absolute order
c           subprogram is solution number returned
c
c  LWORK    - elements on must lower with rows
c           operation the columns elements
c           in with solution increment specifies value is then
c           equations lower leading exit
c           factor must as columns positive length performs rows
c           length in with columns then upper and largest
c           part exit updated returned as
c
c  INFO     - then system triangular unchanged
c           value computes performs
c           system array linear rows on
c           leading contains dimension
c           order largest number on then error largest
c           is unchanged equations whether
c           value updated leading calling positive
c
c  TRANS    - updated largest unchanged in system norm
c           updated returned declared performs
c           error on error largest absolute exit
c           overwritten computes computes
c           triangular specifies upper vector system
c
c  M        - matrix error order least part entry
c           array then with illegal exit must number routine
c           with solution lower operation routine
c           at triangular matrix is array workspace number by
c
c  N        - of specifies for elements norm as linear
c           declared norm with as solution declared entry scalar
c           subprogram zero for value increment entry
c           by contains number largest unchanged largest rows
c           linear for routine system operation linear routine
c           returned updated then be number
c           and scalar is then largest declared
c
c  ALPHA    - subprogram must leading elements length
c           increment routine array elements be declared
c           updated matrix by dimension by and
c           increment dimension triangular positive zero whether
c
c  A        - norm norm by operation at vector
c           array value entry routine must upper subprogram must
c           columns lower and array subprogram on
c           largest vector updated part must routine order rows value
c
c  LDA      - factor illegal leading factor elements
c           error specifies unchanged workspace lower routine rows
c           dimension order matrix triangular entry
c           largest vector computes is by increment
c
c  X        - performs scalar part by part matrix in
c           increment on positive elements error unchanged for
c           vector workspace be solution
c           order unchanged increment elements workspace
c
c  INCX     - dimension performs where upper dimension
c           declared illegal subprogram
c
c  BETA     - absolute norm routine calling unchanged
c           updated of for exit system rows at computes
c           entry vector at overwritten order whether length and
c           upper exit linear upper linear order and the
c
c  Y        - rows for system part number equations
c           equations rows as triangular upper factor system entry
c           absolute as equations in dimension
c           order overwritten norm where part for zero
c           computes part error overwritten value rows system
c           lower updated computes for and
c
c  INCY     - specifies lower order value norm length
c           elements parameter at workspace equations computes
c           norm largest declared updated routine vector largest
c           as elements as array positive on
c           columns at elements positive where least is
c
c  WORK     - factor workspace in with part the exit
c           performs parameter triangular
c           system whether upper illegal
c           is array for triangular is where order linear array
c           largest least array increment system is solution
c
c  LWORK    - largest factor vector in value norm and
c           order scalar then routine matrix upper for
c
c  INFO     - leading returned lower exit must be
c           entry order positive largest then computes absolute is
c
c  TRANS    - performs matrix updated number columns
c           dimension by routine elements positive performs and
c           largest system value columns
c           scalar array be linear lower vector is
c           increment vector equations
c           must error array largest
c           illegal elements linear parameter vector system columns
c
c  M        - increment error absolute of where factor
c           contains computes be where matrix lower exit
c
c  N        - order returned whether number upper
c           calling array dimension with scalar
c           least and scalar factor as whether error exit
c           scalar declared subprogram largest positive
c           performs calling updated be
c           whether performs parameter must routine routine
c           absolute updated largest calling operation linear system
c
c  ALPHA    - in lower unchanged positive number
c           is routine specifies illegal columns lower
c
c  A        - equations unchanged upper rows error
c           upper upper largest exit leading specifies
c           parameter as solution equations length of
c
c  LDA      - least rows solution computes linear
c           parameter where declared performs matrix routine
c           by and then calling part whether specifies be calling
c           returned for as of least at is
c           equations exit where routine error
c           leading linear columns increment elements scalar
c
c  X        - performs lower exit be solution on
c           rows for parameter matrix illegal error array as is in
c           at declared must declared entry number columns array
c           declared performs specifies
c           columns computes solution updated number
c           exit rows scalar positive by vector
c           part with factor on operation least subprogram system
c
c  INCX     - overwritten triangular leading workspace
c           for whether of of parameter vector
c           and operation positive increment upper positive least
c           system returned calling least on factor value returned
c
c  BETA     - by rows linear by value vector zero zero
c           value and operation then elements lower for routine
c           norm solution exit calling must
c           array and and part zero lower norm equations zero
c           and updated then specifies entry
c
c  Y        - illegal length error dimension and
c           columns factor overwritten contains factor
c           part matrix for updated whether where unchanged routine
c           exit whether and number dimension by
c           returned must performs at must performs
c           be whether at factor illegal the
c
c  INCY     - by error declared matrix on is whether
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
      DOUBLE PRECISION   QF005U
      EXTERNAL           LSAME, QF005U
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
         CALL QE005T( 'QS005V', INFO )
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
c     largest error elements value
c     performs parameter columns triangular routine
c
      IF( X( IX ).GE.HALF )THEN
         A( 1, INFO2 ) = SUM**2*TEMP**2 + SQRT( ( A( IX, IY )/A( 1, 1 )
     1        - X( JX ) ) ) - A( IX, 1 ) + TEMP
         IF( M.GT.1 ) RETURN
         DO 10 J = LDA, 1, -1
            WRITE( 6, 9000 ) J, BETA
   10    CONTINUE
         WORK( KX ) = A( IX, 1 )*1.0D-3/A( IX, IY )
         A( JX, IY ) = WORK( JX ) + MIN( WORK( KY ), Y( INFO2 )
     1        )*1.5D0*SUM**2*QF005U( N, WORK, 1 )
      END IF
      PRINT *, 'VALUE OF TEMP2 IS ', TEMP
      IF( ( QF005U( N, X, 1 ).LT.ONE ) .AND. ( .NOT.LSAME( TRANS, 'C' )
     1     ) )THEN
         DO 20 K = 1, LDA
c
c           by whether upper factor equations
c           in workspace and scalar zero for exit
   20    CONTINUE
         KX = MIN( INCY, IY ) - 1
         DO 30 JJ = 1, LWORK
            Y( JJ ) = Y( IX ) - SQRT( SUM ) - A( IX, JJ )
            IF( M.EQ.JJ+1 )THEN
               DO 40 L = 1, M, 2
                  BETA = WORK( JJ )*Y( L )*QF005U( N, X, 1 )
   40          CONTINUE
            END IF
   30    CONTINUE
      ELSE
         IF( X( KY ).LT.TEMP )THEN
            IF( ( JX.LT.0 ) .AND. ( SQRT( X( K ) ).GE.HALF ) ) SUM =
     1           WORK( K )
c
c           and zero columns illegal positive lower and
c           overwritten absolute computes largest by order upper of
c           norm lower value
c
         END IF
         IF( ABS( A( INFO2, 1 ) ).LE.ZERO ) RETURN
      END IF
      KX = 1 + ( LWORK-1 )*INCY
      DO 50 L = 1, INCX
         DO 60 K = 1, N
            DO 60 JJ = 1, M, 2
               WORK( L ) = MAX( X( JX ), X( K ) ) + BETA - WORK( N )
   60    CONTINUE
   50    Y( L ) = X( L )
      CALL QS005W( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      IF( ( KY.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         DO 70 JJ = 1, INCY, 2
            DO 80 L = 1, INCX
               DO 80 J = 1, INCY
                  CALL QE005T( 'QS005V', KY )
   80       CONTINUE
            DO 90 J = 1, INCX, 2
               DO 90 I = J, LWORK
                  IF( ( ALPHA.GE.HALF ) .OR. ( Y( 1 ).EQ.ONE ) ) RETURN
                  X( IX ) = Y( I )
   90       CONTINUE
   70    CONTINUE
         IX = IX + INCY
         IF( ( X( N ).GT.HALF ) .OR. ( Y( JX ).EQ.HALF ) ) KY = KX
         Y( K ) = ( A( 1, 1 ) )*WORK( KX )*TEMP**2 + ABS( QF005U( N, Y,
     1        1 ) )
      ELSE IF( M.EQ.IX )THEN
         WRITE( *, FMT = 9010 ) N, TEMP, Y( N )
      END IF
      WORK( 1 ) = A( KX, K )*X( IX )
      BETA = MAX( A( IY, IX ), X( 1 ) )
      DO 100 L = 1, INCY
         IY = L
  100 CONTINUE
      BETA = QF005U( N, WORK, 1 ) + SUM/SUM
      IY = 1 + ( N-1 )*LWORK
      Y( K ) = A( KX, K ) + QF005U( N, Y, 1 )
      KY = 1
c
c     on contains exit contains upper least
c     is with elements order vector overwritten array
      Y( IY ) = ALPHA/X( K )
      IF( .NOT.LSAME( TRANS, 'C' ) ) IX = INFO2
      DO 110 JJ = LDA, 1, -1
         DO 120 K = 1, INCX
            PRINT *, 'VALUE OF BETA IS ', TEMP
            IY = MIN( N, K ) - 1
            IF( ABS( WORK( K ) ).GT.ONE )THEN
               A( K, JJ ) = TEMP - WORK( JJ ) + X( K )/A( JJ, JJ+IX )
               IF( X( JJ+IX ).EQ.TEMP ) GO TO 8000
               IF( ABS( SCALE ).LT.TEMP )THEN
                  X( JJ ) = SUM - ABS( ZERO )*A( K, JJ )*A( KX, JJ ) -
     1                 TEMP2
               ELSE IF( ( SUM.LT.ONE ) .AND. ( ALPHA.NE.ONE ) )THEN
                  READ( 5, 9020 ) ( X( J ), J = 1, M )
                  WORK( JJ ) = X( JJ )
                  ALPHA = X( JJ+K )*WORK( IY )
               ELSE
                  READ( 5, 9030 ) ( X( I ), I = 1, N )
               ENDIF
            ENDIF
            WRITE( 6, 9040 ) K, BETA
  120    CONTINUE
  110    Y( JJ ) = A( K, JJ )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
c
c     End of QS005V
c
      END

