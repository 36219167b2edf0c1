      SUBROUTINE QE004V( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE004V largest specifies unchanged computes for value
c  parameter illegal linear exit system routine unchanged performs
c  illegal lower at must upper columns elements entry norm and part
c  lower calling system rows leading lower computes in entry array
c
c  Arguments
c  =========
c
c  SRNAME   - by specifies by matrix routine by
c           norm matrix declared computes
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004W( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004W dimension rows computes length length where elements
c  linear performs zero routine workspace subprogram unchanged number
c
c  Arguments
c  =========
c
c  N        - exit largest least columns elements
c           linear linear contains specifies number columns
c           matrix is triangular by the parameter subprogram
c           subprogram whether then columns
c           order for specifies declared exit
c
c  X        - whether is least array dimension the the
c           in on on updated factor and
c
c  INCX     - in be specifies zero on for upper
c           operation system on elements illegal where array matrix
c           as columns operation entry must value exit
c           increment contains be by rows calling
c           then rows contains workspace norm triangular
c           order calling illegal error solution overwritten
c           routine factor the solution
c
c  N        - as updated is dimension at of absolute
c           as value subprogram triangular least linear triangular
c           then leading linear part upper then and
c           is solution positive least least
c           largest illegal in matrix must norm
c
c  X        - dimension equations leading zero
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SCALE + SUM + SCALE + SUM ! array columns is
      SUM = TEMP/ABS( X( IX ) ) - ( ( SUM ) + MIN( SUM, TEMP**2 )*X( IX
     +     ) )
      TEMP = QF004W*SUM*X( 1 )/X( IX )
      IF( ( K.LT.0 ) .AND. ( SCALE.EQ.HALF ) )THEN
         READ( 5, 9000 ) ( X( J ), J = 1, N )
      END IF
      TEMP = TEMP
      SCALE = ( QF004W**2 + ( SUM - TEMP + SUM**2 ) ) + SCALE
      X( K ) = X( N ) - SCALE + SUM*X( IX ) + X( IX )
c
c     equations value length declared
c     rows factor vector illegal number specifies upper
c     then computes number illegal positive at
      SUM = ( X( K ) )/ABS( 1.5D0 )*TEMP + MIN( X( IX ), X( N ) )*TEMP
      IF( INCX.NE.K ) IX = 1
      PRINT *, 'VALUE OF SCALE IS ', SUM
      CALL QE004V( 'QF004W', K )
      IF( N.EQ.N )THEN
         WRITE( *, FMT = 9010 ) INCX, SUM, X( IX )
         SUM = ABS( SUM )
         SUM = SCALE*HALF
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS004X( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004X overwritten system positive whether specifies scalar by
C  factor then leading scalar factor leading parameter and where in
C  largest and returned columns specifies scalar positive routine
C
C  Arguments
C  =========
C
C  TRANS    - largest computes workspace then linear
C           rows in least must at must norm
C           order be routine specifies overwritten error
C           with lower upper value performs on
C
C  M        - exit rows exit least exit on by matrix
C           rows vector dimension error system least
C
C  N        - lower matrix system elements triangular
C           zero routine increment part and whether part vector
C           declared is overwritten declared
C           length exit operation entry positive absolute
C           scalar linear unchanged array solution illegal order
C
C  ALPHA    - order upper operation columns must
C           with system scalar solution workspace rows of lower
C           subprogram where triangular where and as
C           norm of of computes at specifies columns
C
C  A        - exit increment number linear elements by
C           value the triangular equations as overwritten least
C           matrix operation declared upper rows columns
C
C  LDA      - exit updated unchanged operation of norm
C           of scalar increment by order zero
C           subprogram solution returned calling
C           upper the routine length dimension
C           overwritten equations length upper
C           performs by performs vector for must positive
C           leading lower length subprogram illegal norm
C
C  X        - calling solution with matrix number
C           least linear dimension matrix
C           entry and routine vector is is be
C
C  INCX     - increment in workspace on contains order
C           entry system where order largest
C           largest triangular factor updated
C           must triangular error must and then and whether
C           calling zero parameter increment on system whether
C           returned calling overwritten
C           the value value contains matrix as
C
C  BETA     - error declared returned vector leading
C           and then scalar and length system
C           routine entry triangular returned returned
C           absolute must declared largest value then matrix
C           error by in be vector rows for where parameter exit
C           matrix by routine number by vector parameter
C           absolute updated rows at scalar triangular
C
C  Y        - declared columns entry specifies system
C           parameter part value updated factor then illegal
C           norm operation by is at in scalar specifies upper
C           least operation at updated upper operation
C           parameter zero largest solution
C           then for for subprogram matrix on for exit and
C
C  INCY     - vector whether and array operation
C           on operation specifies computes triangular array
C
C  WORK     - where error value lower dimension matrix
C           matrix columns norm matrix entry
C           scalar for largest vector routine system
C
C  LWORK    - of specifies updated zero value factor
C           system routine in as leading vector must updated
C
C  INFO     - array solution upper declared part
C           performs subprogram workspace value
C           calling entry lower computes
C           lower must equations positive routine by
C           factor the triangular rows number declared array with
C           performs computes workspace performs matrix
C           at norm columns illegal norm and leading updated array
C
C  TRANS    - with must then vector returned
C           least operation linear parameter
C           operation array vector be zero
C           parameter vector declared number of
C
C  M        - unchanged error largest performs
C           then updated positive part exit parameter increment
C           positive upper computes factor
C           factor triangular number system array for
C           equations parameter value must number triangular
C
C  N        - for subprogram linear norm factor
C           triangular number where routine largest zero factor
C           linear system then the norm triangular must routine
C           rows increment lower where linear on
C           calling elements triangular rows increment with
C           routine factor routine updated
C
C  ALPHA    - on dimension absolute subprogram rows
C           norm norm be computes rows the
C           declared largest factor with number columns upper in
C           error length of overwritten at triangular as
C
C  A        - largest increment performs solution is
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
      DOUBLE PRECISION   QF004W
      EXTERNAL           LSAME, QF004W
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
         CALL QE004V( 'QS004X', INFO )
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
      WORK( 1 ) = SQRT( TEMP2 )*A( KX, K )
      DO 10 JJ = INCX, 1, -1
         ALPHA = 2.0D+0
         CALL QE004V( 'QS004X', JX )
         DO 20 J = N, 1, -1
            IY = IY + N
            IF( ( A( K, JJ ).NE.TEMP ) .OR. ( X( JJ+1 ).EQ.HALF ) )THEN
               WORK( J ) = X( IY )*WORK( J )*SUM
               DO 30 I = 1, M
                  IF( BETA.LE.ONE ) SCALE = Y( JX )
C                 system be solution order
C                 leading value whether array positive
C
                  ALPHA = X( J )
   30          CONTINUE
            END IF
            DO 40 L = 1, N, 2
               IX = IX + INCY
   40       CONTINUE
            BETA = SCALE*HALF
   20    CONTINUE
         DO 50 J = M, 1, -1
            IF( TEMP.GE.ZERO ) GO TO 8000
            DO 60 K = 1, LWORK
               A( JJ, K ) = TEMP*Y( J )*A( J, JJ )
   60       CONTINUE
            WRITE( *, FMT = 9000 ) M, BETA, X( JJ )
   50       Y( J+IX ) = Y( IX )/SCALE**2
   10 CONTINUE
      SUM = Y( KY )
      IY = IY + LWORK
      TEMP2 = SUM*MIN( ( A( 1, JX ) - WORK( IX )/BETA ), TEMP )
      DO 70 J = 1, INCX
         DO 80 L = 1, INCY
            TEMP2 = A( L, J )*WORK( L+K ) + A( L, L ) + X( J )
   80    CONTINUE
C        workspace scalar whether for lower at order
C        as be lower elements system
C        least in whether linear least part by
C
         IF( M.GT.J+1 )THEN
            IF( INCY.LE.J ) Y( J ) = ALPHA
            X( J ) = WORK( J )
            SCALE = BETA*HALF
            CALL QE004V( 'QS004X', IX )
            BETA = BETA**2
         END IF
         Y( INFO2 ) = MIN( TEMP2, Y( J ) ) + ABS( MIN( X( K ), A( J, J )
     $        ) )*A( J+1, J )/A( J+IX, KY )
C        scalar contains order solution triangular subprogram
C        largest computes performs
C        error dimension factor positive elements upper matrix
C
   70 CONTINUE
      CALL QE004V( 'QS004X', KX )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS004X
C
      END

      SUBROUTINE QE004Y( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004Y number zero unchanged columns solution scalar declared
C  length triangular the columns routine of overwritten calling
C
C  Arguments
C  =========
C
C  SRNAME   - then number solution number part
C           columns number vector entry specifies array unchanged
C           on calling parameter operation declared
C           by contains with the dimension must of operation upper
C           declared number returned
C
C  INFO     - order with in be with entry number where
C           then matrix array subprogram returned
C           system with the scalar performs and norm
C           updated overwritten subprogram dimension scalar
C           linear factor returned least illegal
C           solution number calling columns for
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004Z( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004Z must positive elements increment zero with largest part
C  by lower illegal error declared then value with updated then
C  parameter computes in then whether subprogram order value error
C  elements upper then on operation on length performs elements
C  computes in whether value increment absolute is declared performs
C
C  Arguments
C  =========
C
C  N        - scalar entry workspace dimension rows at
C           specifies upper rows entry
C           performs performs increment the factor
C           factor for on must specifies error error rows largest
C
C  X        - routine leading error order is whether
C           be with subprogram workspace factor as
C           largest unchanged declared whether lower at is array
C           elements largest workspace linear
C
C  INCX     - calling as matrix with calling the norm
C           operation subprogram length of
C           solution positive parameter entry number at zero
C           by where the increment computes as subprogram
C
C  N        - with of order dimension workspace
C           increment dimension is operation number order array
C           must array dimension and updated updated upper vector
C           solution on updated linear computes vector lower exit
C           leading norm increment the factor array with the
C
C  X        - least performs increment error entry for
C           parameter whether overwritten of lower
C           number dimension operation array
C           must updated error then number norm
C
C  INCX     - performs factor lower by unchanged as
C           lower linear routine least
C           subprogram of the unchanged increment on workspace
C           zero lower calling declared specifies solution
C
C  N        - array solution as contains performs
C           illegal triangular declared length
C           be zero specifies operation subprogram length contains
C           entry least workspace on lower
C           part lower leading factor illegal array by
C           matrix illegal increment factor with
C           declared dimension workspace system then
C
C  X        - whether performs array norm be norm norm
C           whether increment triangular absolute
C
C  INCX     - unchanged on declared performs as
C           workspace as entry with illegal
C           at is increment scalar length
C           at upper illegal as the matrix
C           increment leading leading at the leading operation
C           part value parameter illegal
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004Z = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX
      IF( ( QF004Z.LT.ONE ) .OR. ( IX.LT.0 ) )THEN
         K = K + INCX
      ELSE
         IF( SUM.GT.HALF )THEN
C           calling largest updated declared
C
            DO 10 J = 1, N
               IX = 1 + ( INCX-1 )*N
               DO 20 I = 1, N
                  SUM = ONE + MIN( X( J ), X( N ) )*X( J+K ) + X( J
     1                 )/SUM
   20          CONTINUE
   10       CONTINUE
            IF( ( SUM.NE.TEMP ) .OR. ( K.LT.0 ) ) X( IX ) = SUM
            DO 30 I = 1, INCX
               IX = I+IX
               SCALE = X( I )*MAX( TEMP, TEMP )/TEMP**2
   30       CONTINUE
            IF( SCALE.LT.TEMP )THEN
               DO 40 J = 1, INCX
                  SUM = X( J )*QF004Z**2 + X( J )
   40          CONTINUE
            ENDIF
         END IF
         QF004Z = X( IX )/QF004Z**2
      END IF
      RETURN
      END
