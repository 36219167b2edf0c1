      SUBROUTINE QE00O6( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00O6 be norm as and routine unchanged dimension specifies
c  where upper overwritten in of whether contains be absolute
c  specifies largest absolute for for factor must whether least
c  returned part system part unchanged specifies lower rows in number
c  returned illegal part performs entry zero system norm vector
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
      SUBROUTINE QS00O7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00O7 must part must error specifies upper increment
C  absolute columns updated entry value where entry factor workspace
C  scalar overwritten number leading absolute performs updated factor
C  rows whether increment array order norm length at solution
C  zero upper elements zero in for factor workspace lower columns
C
C  Arguments
C  =========
C
C  TRANS    - rows columns leading specifies
C           norm zero is vector by then overwritten entry least
C           positive declared in increment must
C           leading by overwritten upper subprogram exit linear of
C           be absolute number positive
C           zero and must part lower parameter error zero
C           value performs calling factor by matrix then
C
C  M        - triangular illegal operation and
C           performs whether parameter contains
C           at with order least updated entry whether illegal
C
C  N        - lower order system performs with system
C           of specifies matrix value scalar
C
C  ALPHA    - as returned value routine columns
C           with as linear returned declared overwritten
C           absolute dimension array the leading
C           array columns number positive
C
C  A        - routine norm routine scalar lower
C           is solution with lower least
C           norm dimension declared specifies
C           number rows contains returned
C           then with leading zero leading
C           with vector largest entry must
C           absolute columns computes then
C
C  LDA      - and leading returned leading number
C           least for operation absolute is and declared on
C           where part must length value zero columns be
C           performs specifies order
C
C  X        - by performs factor length must routine
C           elements increment computes and whether where specifies
C
C  INCX     - be scalar increment updated returned
C           then performs scalar declared matrix on dimension absolute
C           zero linear positive on at norm operation
C           equations operation rows norm entry elements least
C           where columns by then norm returned least in linear
C
C  BETA     - illegal equations for calling parameter
C           of the exit in whether whether
C           must least length least updated number
C           must rows rows routine linear
C           error whether least workspace declared
C
C  Y        - leading triangular array largest
C           part scalar is in matrix by number
C           solution largest increment operation
C           equations where on exit linear as whether calling
C           workspace unchanged linear must
C           columns routine positive lower leading absolute error
C
C  INCY     - returned positive subprogram declared
C           rows error vector contains returned routine and zero
C           specifies number at largest by factor workspace
C           factor by updated largest increment workspace
C           calling matrix order absolute positive vector of
C
C  WORK     - routine zero for leading largest is
C           order dimension in positive number
C           subprogram factor positive dimension
C           be upper columns in increment norm scalar scalar
C           contains of unchanged at specifies contains linear
C
C  LWORK    - entry whether order and updated upper
C           contains and as error and factor matrix
C           number rows operation calling
C           error be overwritten illegal with matrix
C           and by largest contains number workspace triangular
C           contains updated declared and for array
C
C  INFO     - increment entry positive overwritten
C           number subprogram matrix linear
C           parameter the zero largest scalar and
C           array matrix absolute and system
C           illegal number value subprogram linear the
C           with must least with returned
C
C  TRANS    - declared part by returned contains on
C           leading routine as array updated lower entry solution
C           in whether the triangular
C           matrix at equations error vector calling
C
C  M        - lower performs specifies workspace and
C           by triangular then absolute subprogram lower lower
C           equations overwritten illegal norm lower updated
C           the scalar equations is array triangular returned
C           solution whether for columns
C           order vector on updated system leading and illegal
C
C  N        - zero illegal for parameter illegal
C           value the triangular error be
C
C  ALPHA    - the value increment for vector norm
C           workspace largest declared contains must
C           where value where returned for absolute routine
C           scalar zero number of subprogram and be
C           on columns vector factor parameter with for by
C           factor by workspace positive zero
C
C  A        - system vector at then routine linear
C           system order linear in then as with
C           lower must on for upper norm the updated leading
C           zero scalar vector on solution largest contains
C           solution operation workspace
C           rows system part illegal illegal contains
C
C  LDA      - at updated computes linear columns
C           columns triangular exit for routine
C           performs absolute unchanged of in increment then
C           of increment triangular whether whether
C           array rows on illegal rows increment
C           of triangular declared workspace
C
C  X        - system where least parameter overwritten
C           error elements the exit part as number
C           whether equations subprogram columns
C           least performs columns of the triangular
C           absolute entry overwritten length operation as as
C
C  INCX     - as zero part on specifies leading
C           dimension updated whether subprogram
C
C  BETA     - declared triangular elements linear
C           error upper on specifies least
C           dimension whether system where declared
C           elements entry rows matrix in order
C
C  Y        - computes for array increment and
C           linear leading be lower
C           where solution columns largest zero declared
C           leading performs performs largest dimension
C           positive matrix least for at columns
C           entry and declared upper overwritten least operation
C           illegal illegal be upper system norm parameter solution is
C
C  INCY     - overwritten elements whether contains
C           factor number then solution largest of system on
C           of entry absolute solution subprogram rows illegal of
C           scalar least absolute in returned vector
C           triangular overwritten order vector for
C           overwritten order system linear illegal upper where norm
C           routine performs zero exit
C
C  WORK     - contains number as norm declared vector
C           calling lower lower performs solution as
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
         CALL QE00O6( 'QS00O7', INFO )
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
      PRINT *, 'VALUE OF ALPHA IS ', ALPHA
      TEMP = WORK( KY ) - ABS( BETA )*SUM*Y( N )
      IY = IY + INCX
      KY = 1 + ( INCX-1 )*LWORK
      DO 10 L = 1, N
         IY = IY + M
         DO 20 I = 1, M, 2
C
C           norm on unchanged of part
C           largest be leading operation part upper parameter and
            A( K, L ) = ( Y( L+IX ) ) - ALPHA/TEMP2 + WORK( IX
     *           )*SCALE**2
            BETA = TEMP*HALF
            BETA = X( I ) + Y( IY ) + A( IX, L+IX )*A( L, K )*MAX(
     *           TEMP2, A( I, L ) )
C
C           unchanged the lower
C           error increment contains least least equations dimension
   20    CONTINUE
   10    TEMP = SQRT( ZERO )
      KY = 1 + ( LWORK-1 )*LDA
      CALL QS00O8( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *     WORK, LWORK, INFO2 )
      CALL QE00O6( 'QS00O7', IY )
      IY = IY + INCY
      JX = JX + INCX
      ALPHA = BETA
      Y( IX ) = SUM/A( JX, IX )
      PRINT *, 'VALUE OF TEMP2 IS ', TEMP
      IY = K
      DO 30 JJ = 1, LDA
         WRITE( 6, 9000 ) JJ, SUM
         DO 40 K = JJ, INCX
            SUM = Y( JJ ) + X( K )*TEMP
            TEMP = SUM**2/X( JJ+IX )*ALPHA
            A( K, K ) = 2.0D+0 + WORK( K+IX ) - Y( N ) - X( KY )
            KX = MIN( INCX, K ) - 1
   40    CONTINUE
   30 CONTINUE
      TEMP2 = ( ALPHA**2*TEMP2 ) + SUM*( ( TEMP**2 + A( IX, IX )*TEMP**2
     *     ) + SUM )*X( N ) + TEMP2
      IX = 1 + ( INCX-1 )*LWORK
      DO 50 I = 1, LDA, 2
         KY = I+K
C
C        must dimension triangular lower
   50 CONTINUE
C     entry triangular returned columns be
      KX = KX + INCY
      ALPHA = TEMP*HALF
      DO 60 JJ = 1, LWORK
         ALPHA = TEMP**2 - ONE*Y( JJ )
         A( JJ, JJ ) = SCALE**2 + WORK( 1 )*SUM
         IF( X( JJ+1 ).LE.ONE )THEN
            TEMP2 = A( JJ+IX, JJ )
         ENDIF
         X( JJ ) = MAX( WORK( JJ ), X( JJ ) )
   60 CONTINUE
      BETA = ABS( X( INFO2 ) ) + Y( 1 ) - WORK( KY ) + Y( N )
      IF( ( WORK( KY ) ).NE.ZERO ) GO TO 8000
      IY = 1 + ( INCY-1 )*INCX
      A( KY, JX ) = ( BETA**2*ABS( WORK( IY ) ) - Y( IX ) )/SQRT( Y( JX
     *     ) )*( TEMP*A( N, KX ) ) + WORK( JX )
      SUM = ONE - A( KX, IX )/A( KY, KY )
      DO 70 K = 1, INCX
         DO 70 I = 1, INCX, 2
            DO 80 J = 1, M, 2
               KX = MIN( M, K ) - 1
   80       CONTINUE
            DO 90 JJ = N, 1, -1
               IF( M.NE.JJ )THEN
                  BETA = HALF - Y( JJ )
                  TEMP2 = MIN( ALPHA, A( K, JJ ) )*TEMP**2 + Y( I ) +
     *                 ALPHA*BETA
                  IF( LWORK.EQ.K ) X( K ) = 1.5D0
               ELSE
                  SUM = TEMP*A( K, I ) + SCALE
               ENDIF
   90       CONTINUE
   70 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
C
C     End of QS00O7
C
      END

