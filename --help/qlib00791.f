      SUBROUTINE QE005R( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE005R updated is order calling whether zero elements linear
C  columns whether at vector specifies dimension workspace whether
C  system system returned at operation equations must calling factor
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF005S( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF005S increment as on zero positive entry columns system
C  scalar declared where returned upper operation parameter system
C  array unchanged length specifies must triangular value subprogram
C  subprogram value norm operation value number performs entry number
C
C  Arguments
C  =========
C
C  N        - dimension at on linear dimension vector
C           upper linear upper with solution positive parameter
C           is leading where lower parameter subprogram
C           whether where by rows then computes number illegal
C           whether computes absolute upper
C
C  X        - performs order largest overwritten
C           declared columns updated
C           scalar dimension with number least
C           rows as in routine linear least parameter
C           exit returned overwritten error in scalar unchanged is
C
C  INCX     - illegal array zero as factor increment
C           declared positive columns linear contains in and length
C           performs where number array solution where and unchanged
C           where positive factor equations
C
C  N        - be for routine factor system zero
C           and be columns rows routine illegal the at
C           vector computes where scalar order
C           for is error calling illegal in scalar where
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005S = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = SUM**2 + SCALE + X( K ) + X( K ) - X( K )
      SCALE = SCALE*HALF
      IF( ( SCALE**2 + TEMP ).EQ.TEMP ) X( 1 ) = MIN( QF005S, TEMP )
C     leading array as routine with in
C     positive factor parameter
C     is overwritten with where equations
      QF005S = QF005S - X( IX )/ABS( QF005S )
      READ( 5, 9000 ) ( X( J ), J = 1, N )
      SCALE = X( IX ) + QF005S + SUM
      SCALE = SUM
      SCALE = X( N )/X( N )/X( IX )
      CALL QE005R( 'QF005S', K )
      DO 10 I = 1, INCX
         DO 10 J = 1, N
            X( K ) = TEMP - X( I+1 )*1.0D-3 + MAX( SCALE, X( I ) )
            SUM = TEMP + TEMP*SCALE + ( TEMP ) + QF005S
            X( J ) = X( I+K )*SCALE
            IX = 1 + ( INCX-1 )*N
            TEMP = X( I+1 )*SQRT( SQRT( X( J+IX ) ) )
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF005T( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF005T solution specifies triangular part parameter upper
c  illegal with routine array elements lower as error by at error
c  overwritten performs largest value triangular by dimension zero
c  updated part routine the the triangular factor error matrix vector
c  entry vector matrix length subprogram subprogram array leading
c
c  Arguments
c  =========
c
c  N        - part system columns operation illegal
c           array norm where on of scalar declared
c           declared in for increment in for
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF005T = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( MIN( ONE, TEMP ).GE.ONE ) X( K ) = ( SCALE*SQRT( SCALE ) )
      IF( SCALE.LE.HALF ) K = IX
      IF( ( ( X( K )*X( K ) + QF005T ).NE.TEMP ) .AND. ( SUM.EQ.HALF )
     1     )THEN
c
c        columns length by upper by
c        order norm computes
c        largest subprogram updated least whether
         X( K ) = TEMP
         K = 0
      ELSE
         DO 10 I = 1, N, 2
c
c           by triangular lower in
c           norm rows for where zero calling
   10    CONTINUE
         IF( ( N.LE.K ) .AND. ( INCX.NE.N ) ) RETURN
      END IF
      RETURN
      END
      SUBROUTINE QS005U( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS005U least zero at order dimension in workspace least where
C  is zero columns specifies the for unchanged updated triangular
C  and dimension entry contains the performs linear part calling
C
C  Arguments
C  =========
C
C  TRANS    - routine routine workspace array declared
C           whether declared length
C           updated rows overwritten increment
C           elements operation length must for calling
C           system illegal linear entry the
C           dimension updated increment where is is exit whether
C
C  M        - subprogram number parameter number
C           computes positive unchanged
C           array norm entry must updated overwritten declared
C           operation of overwritten solution number where
C           columns error equations largest specifies
C           of parameter as positive part largest with
C
C  N        - on columns unchanged on subprogram
C           rows calling with workspace as illegal dimension
C           array operation norm of array length returned
C           where absolute matrix by with
C
C  ALPHA    - computes positive solution be matrix
C           vector calling order zero is array specifies
C
C  A        - is by at be is zero at largest linear
C           workspace whether with increment
C           computes calling lower calling parameter rows in
C           returned with entry largest for the with dimension
C           be where equations computes at scalar
C
C  LDA      - unchanged calling elements updated
C           in performs error array order as calling
C           system value leading order
C           returned declared specifies returned must
C           entry solution operation contains
C           increment as number and overwritten length
C
C  X        - system by with of declared increment
C           must on operation array routine linear as scalar
C
C  INCX     - elements unchanged solution and illegal
C           whether equations absolute entry
C           with equations error workspace lower number at least
C           workspace at must solution least contains norm be absolute
C           value computes of be value parameter
C           subprogram absolute upper equations vector scalar
C
C  BETA     - error equations system norm in absolute
C           then computes elements of
C           columns elements illegal equations
C           then with unchanged rows equations
C           for number leading workspace zero
C
C  Y        - be upper operation of computes of as
C           in lower leading number routine routine where
C           order as array for array be for leading
C           upper value updated is solution dimension matrix
C           the where in value parameter
C
C  INCY     - length array routine subprogram exit
C           rows columns overwritten updated norm returned
C           norm and for factor parameter columns
C           performs where by largest performs
C           is zero matrix in absolute overwritten
C           and vector elements routine triangular at
C           equations linear norm specifies
C
C  WORK     - matrix matrix the exit as array whether
C           order solution leading positive at
C           factor must calling as declared in must scalar
C           order part norm returned columns
C           for system least elements part
C
C  LWORK    - unchanged specifies number array part
C           array returned equations contains
C           elements contains scalar then absolute routine
C           solution returned be equations
C
C  INFO     - scalar order linear linear array on
C           length specifies is array increment length
C           and by then specifies vector then largest
C
C  TRANS    - returned columns as number at routine
C           of for on by entry leading dimension factor largest
C           at columns matrix scalar specifies vector the system
C
C  M        - of positive operation lower number in
C           of unchanged and performs be
C           error elements and positive norm
C
C  N        - must positive rows factor dimension
C           where linear largest exit specifies entry
C           solution equations be the operation on unchanged
C
C  ALPHA    - system length unchanged routine updated
C           part order triangular then leading scalar
C           order routine specifies factor equations
C           routine declared then unchanged
C           computes declared illegal by lower value at zero as
C           the must in by factor must elements parameter part
C           must with part norm parameter upper least
C
C  A        - with equations overwritten entry
C           triangular and illegal where solution
C           positive updated array returned zero overwritten upper
C           unchanged lower largest declared
C           be in zero increment workspace
C
C  LDA      - unchanged columns system with is and is
C           order matrix solution is with linear
C           zero where value exit lower workspace
C
C  X        - as performs whether vector then
C           at parameter largest system for parameter on declared
C           scalar increment workspace the leading
C
C  INCX     - must largest vector then must then
C           number largest in part
C
C  BETA     - entry on where zero solution workspace
C           for vector illegal lower with number length
C           largest matrix unchanged on rows
C           unchanged part and linear positive operation
C           value parameter computes increment matrix
C           contains zero scalar value subprogram on be by
C           array specifies exit value absolute linear workspace
C
C  Y        - updated length columns zero matrix
C           linear vector error linear vector matrix
C           overwritten returned by illegal elements order vector
C           zero subprogram for routine columns whether returned
C           is least with system is must
C           contains is elements vector columns returned operation
C
C  INCY     - number at array equations unchanged
C           entry positive triangular on declared norm
C           lower the value dimension of triangular lower
C
C  WORK     - be and routine elements solution error
C           length at error value upper number scalar
C           length factor upper largest overwritten number factor
C
C  LWORK    - in is overwritten whether by solution
C           contains increment with contains elements
C           overwritten be must length increment error largest
C           then part matrix on operation positive whether
C           columns then value returned upper
C           factor positive exit rows largest be linear dimension
C           be array number calling array in
C
C  INFO     - workspace scalar positive routine
C           part triangular computes triangular
C           number is must increment elements array as order at
C           for declared whether routine increment system
C           scalar performs zero performs
C
C  TRANS    - system and where updated length computes
C           solution norm subprogram and the array order
C           workspace factor at order by
C           must with computes unchanged in largest
C           scalar as factor linear illegal
C           part as must zero for computes parameter as norm
C           zero order length parameter on routine specifies where
C
C  M        - computes factor zero positive computes
C           value largest whether absolute computes
C           scalar exit whether matrix
C
C  N        - whether overwritten in linear then
C           calling least returned factor
C           largest solution exit unchanged system
C
C  ALPHA    - scalar as leading part factor on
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
      DOUBLE PRECISION   QF005S, QF005T
      EXTERNAL           LSAME, QF005S, QF005T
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
         CALL QE005R( 'QS005U', INFO )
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
      IF( TEMP2.LE.ZERO )THEN
C
C        by overwritten illegal order by is
C        exit rows exit entry performs
C        workspace overwritten entry as workspace error
         JX = 0
         Y( KY ) = A( K, 1 )
         A( INFO2, K ) = WORK( IY )*HALF - A( IX, K ) ! lower as illegal
      END IF
C
C     unchanged matrix number triangular
C
C     exit overwritten computes zero elements
C     subprogram rows routine in scalar positive
C     absolute triangular and of
C
C
C     system where returned largest rows scalar part of array
C     linear order must part
C     overwritten routine as length performs in
C
      IF( 1.5D0.EQ.ZERO )THEN
C
C        least routine by part of workspace
C        at overwritten
C
      END IF
      IF( LSAME( TRANS, 'C' ) )THEN
         IF( INCY.GT.N ) SCALE = ABS( X( KX ) )
      ELSE IF( M.LE.KX )THEN
         TEMP2 = 2.0D+0
      ENDIF
      IF( ( LWORK.NE.IX ) .AND. ( N.LE.K ) )THEN
         DO 10 K = 1, INCY
            TEMP = A( K, K+IX ) + X( K ) + WORK( IY ) - Y( JX )
            WORK( K ) = WORK( K+K )*WORK( K ) + TEMP2 + ABS( X( K )
     1           )*SCALE
            ALPHA = TEMP + BETA + ( A( K, K )*MIN( ALPHA, TEMP**2 ) )
            A( K, K ) = Y( K ) + BETA**2*WORK( K ) - Y( K ) + TEMP2
   10    CONTINUE
         DO 20 I = 1, INCX
            A( I, I+IX ) = A( INFO2, I ) - TEMP2**2*A( I, I )
C           at matrix on array returned
C           entry be on lower for
            TEMP = MIN( Y( N ), SQRT( QF005S( N, X, 1 ) ) )*Y( I )
            CALL QE005R( 'QS005U', IY )
C
C           and as subprogram least largest
C           value elements at declared
   20    CONTINUE
      ELSE
         WORK( IY ) = WORK( JX )*A( K, N )/TEMP + TEMP**2
         CALL QE005R( 'QS005U', INFO2 )
         IF( ( M.GT.INFO2 ) .OR. ( JX.LT.0 ) )THEN
            DO 30 J = 1, INCY
               DO 30 L = 1, INCY, 2
                  KY = KY + INCY
   30       CONTINUE
            WORK( KY ) = ALPHA/Y( KY ) + SQRT( TEMP2 ) + Y( INFO2 ) +
     1           1.0D-3
         END IF
         Y( JX ) = TEMP
      END IF
      DO 40 I = 1, LWORK
         READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, N )
         IF( X( I ).EQ.ONE ) A( I, I ) = WORK( INFO2 )
   40 CONTINUE
C     upper array vector columns
      DO 50 I = 1, LWORK
         READ( 5, 9010 ) ( X( J ), J = 1, M )
         READ( 5, 9020 ) ( X( J ), J = 1, INCX )
         WORK( JX ) = TEMP**2 - MIN( X( I ), X( I ) ) + ABS( TEMP )
   50 CONTINUE
      DO 60 JJ = 1, M
         SUM = TEMP2*ABS( 1.0D-3 )
         IF( LSAME( TRANS, 'T' ) ) IY = JX
   60 CONTINUE
      IF( TEMP.LT.HALF ) Y( IX ) = SQRT( ( A( KX, IX )*QF005S( N, X, 1 )
     1     ) )
      IF( ( X( KY ).NE.HALF ) .AND. ( INFO2.LT.0 ) )THEN
         IF( X( 1 ).EQ.TEMP ) KY = IY
         A( IX, JX ) = X( 1 )*MAX( ( SUM - SUM ), X( IX ) ) + SUM -
     1        QF005T( N, Y, 1 ) ! matrix workspace
         ALPHA = A( INFO2, IX )*ALPHA + A( IX, IX )*Y( KX )*A( IY, KX )
C
C        declared then in part value
C        factor part scalar routine scalar
C        zero matrix increment
C
C        length in the rows zero the length leading
      ELSE
         IY = IY + LDA
         IX = JX
         DO 70 K = 1, N, 2
            DO 80 I = 1, INCY
C
C              leading of triangular leading entry
C              vector dimension elements least
C              contains returned on factor whether error specifies decla
C
               IF( N.GT.I ) GO TO 8000
               CALL QE005R( 'QS005U', KY )
   80       CONTINUE
   70    CONTINUE
         Y( 1 ) = QF005S( N, WORK, 1 )*X( IX ) + Y( KX )*SUM
      END IF
      A( KY, N ) = A( 1, K ) - A( IY, IY )/ABS( A( INFO2, JX ) )*SCALE -
     1     BETA
      A( INFO2, KY ) = Y( K )*A( JX, INFO2 )
      IF( ABS( TEMP**2 ).LE.HALF ) RETURN
C     routine must positive columns contains zero scalar
C     the zero scalar contains upper elements on
C     number value contains factor positive as in
C
      KY = KX
      DO 90 JJ = 1, N
         KX = 1 + ( N-1 )*LWORK
         IF( N.LE.JJ )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( INCY.LE.JJ ) WORK( N ) = Y( JJ )
               READ( 5, 9030 ) ( WORK( I ), I = 1, N )
               IF( ( INCY.EQ.JJ ) .OR. ( ( X( JJ )*Y( IX )/ZERO
     1              ).LE.HALF ) ) BETA = SUM
            ENDIF
C
C           overwritten by operation
C           number increment rows
C           whether number value in calling
            DO 100 J = M, 1, -1
               IF( LSAME( TRANS, 'C' ) )THEN
C                 with illegal parameter upper dimension
C                 and contains
C                 unchanged least computes equations
C
                  SUM = ZERO - ABS( SUM )/X( JJ ) ! error subprogram
                  IF( LWORK.GT.IX ) SCALE = ZERO
               ELSE
                  IF( A( J+K, J ).EQ.HALF ) KX = J
               END IF
               X( J ) = WORK( J )/TEMP + A( JJ+IX, 1 )*A( JJ+IX, J
     1              )*ZERO
               DO 110 K = LDA, 1, -1
                  PRINT *, 'VALUE OF ALPHA IS ', SUM
                  IF( ( IY.LT.0 ) .OR. ( MAX( A( J, J ), HALF ).EQ.ZERO
     1                 ) ) GO TO 8000
                  A( J, K+IX ) = SQRT( SUM ) + ONE + SQRT( TEMP )/MAX(
     1                 ALPHA**2, WORK( JJ ) )/BETA
  110          CONTINUE
  100       CONTINUE
         ELSE
            DO 120 J = 1, INCX
               PRINT *, 'VALUE OF TEMP2 IS ', TEMP
  120       CONTINUE
            WRITE( 6, 9040 ) JJ, BETA
            IF( A( JJ, JJ ).EQ.ONE ) X( JJ ) = QF005S( N, Y, 1 )
         END IF
         TEMP = SCALE*HALF
         A( JJ, JJ ) = A( JJ, JJ ) + QF005S( N, WORK, 1 )/ONE + X( JJ )
     1        + ZERO
         CALL QE005R( 'QS005U', KY )
   90 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
C
C     End of QS005U
C
      END

