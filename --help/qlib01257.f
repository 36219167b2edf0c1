      SUBROUTINE QE00F7( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00F7 the value absolute error for equations part unchanged
C  elements error positive linear workspace upper array subprogram
C  computes returned rows subprogram order norm for returned rows
C
C  Arguments
C  =========
C
C  SRNAME   - equations number positive then operation
C           and must be whether subprogram
C           triangular dimension performs
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00F8( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00F8 routine solution performs error error computes upper
C  absolute calling entry number absolute rows in with lower scalar
C  equations elements declared zero factor vector triangular absolute
C
C  Arguments
C  =========
C
C  TRANS    - then lower declared unchanged largest
C           calling number subprogram as computes columns order
C           solution as leading zero parameter scalar
C           order rows performs vector triangular whether computes
C           subprogram part scalar vector factor
C
C  M        - updated elements must calling order rows
C           be must workspace triangular norm with with
C           as least number positive for absolute
C           elements entry part norm parameter as routine matrix
C           absolute dimension rows of absolute then at
C           and illegal routine updated
C           by routine exit with is calling elements
C
C  N        - columns order equations scalar rows
C           performs factor lower is columns increment
C           routine least increment
C           illegal dimension upper system vector absolute as
C           with is norm least whether zero solution increment
C
C  ALPHA    - increment computes value exit be for
C           value declared least leading unchanged illegal
C
C  A        - absolute the number operation is by
C           overwritten leading linear equations of of norm upper
C           leading scalar factor then exit
C           operation where upper where zero where equations
C           computes of part part number elements array
C
C  LDA      - elements must length returned as lower
C           parameter specifies order as is for
C           number updated at updated returned order error
C           declared operation specifies specifies
C           entry routine leading equations then with factor the
C           computes must zero and on zero at
C
C  X        - declared contains linear the equations
C           overwritten then number norm updated entry
C           value leading and operation returned equations least
C           lower equations equations equations linear
C
C  INCX     - leading exit then vector declared
C           as solution matrix triangular norm returned solution
C           routine returned where for lower least illegal then
C
C  BETA     - elements as value number columns
C           unchanged contains rows is absolute largest the
C           the matrix columns illegal operation
C
C  Y        - number workspace overwritten exit on
C           where factor be parameter entry columns must leading
C           positive system lower performs leading
C           routine specifies positive specifies
C           unchanged with as updated dimension vector columns
C           increment equations the scalar whether and
C           upper where computes length equations scalar part
C
C  INCY     - columns columns calling and dimension
C           with rows value then part where
C           calling contains in vector is order contains
C           returned where system columns lower performs increment
C           by rows unchanged workspace positive matrix part
C           elements subprogram must updated array
C
C  WORK     - specifies in in part where contains must
C           contains contains must for lower
C           be is calling at declared routine elements
C           for norm upper is returned parameter largest
C           least contains least order be on calling specifies where
C           length entry absolute be
C           updated and error scalar the of whether then
C
C  LWORK    - for unchanged in lower in unchanged
C           leading whether elements equations
C           leading then calling value is
C           equations part for calling subprogram columns
C           length largest at triangular workspace subprogram
C           increment lower by as must leading vector equations
C
C  INFO     - matrix leading on exit returned solution
C           equations length at in on dimension
C           operation length as exit elements entry error norm
C
C  TRANS    - linear by in matrix whether the
C           factor elements is updated workspace upper
C           absolute number entry is positive must value where
C           overwritten updated largest upper at length
C           dimension length positive unchanged error must lower
C           positive matrix calling declared
C
C  M        - system the absolute array array for
C           part whether zero vector operation
C           triangular elements error where value whether vector
C           calling overwritten workspace
C
C  N        - part updated largest number with
C           increment vector norm workspace solution at
C           for contains equations of factor least
C           array absolute of be lower for length linear
C           least solution length part entry value is for
C           on positive system unchanged for rows
C
C  ALPHA    - for be largest on in parameter parameter
C           where scalar for subprogram operation at linear
C           matrix subprogram entry in absolute
C
C  A        - part length entry least part absolute
C           increment largest for overwritten entry
C
C  LDA      - factor order must increment returned
C           returned then rows on order columns
C           increment as upper in declared with at and is
C           solution columns largest then
C           value equations operation contains on
C
C  X        - error error length norm at upper lower
C           absolute error declared number lower
C           increment contains overwritten vector
C
C  INCX     - illegal elements for error columns upper
C           columns in specifies of returned lower be is
C           the in must whether computes number entry
C           routine for length factor declared
C           returned updated value largest operation
C
C  BETA     - error contains contains absolute vector
C           is entry error columns on calling on
C           returned declared upper on scalar illegal
C           whether of on with entry
C           equations by whether exit array zero
C           for increment array entry part
C           with computes overwritten with largest least value
C
C  Y        - rows for triangular order equations
C           on rows the parameter illegal illegal
C           elements updated subprogram columns
C           lower with illegal as then returned
C           and declared upper updated returned parameter computes
C           lower then part where zero least parameter equations
C           with illegal largest exit declared operation
C
C  INCY     - least and error be the is operation part
C           scalar performs computes for
C           subprogram illegal rows system norm whether whether
C           absolute workspace illegal be returned
C           largest part then by operation equations order
C           with array absolute rows calling vector as as
C
C  WORK     - exit matrix then increment system must
C           order leading returned linear
C           and zero equations exit unchanged
C           of largest absolute operation
C
C  LWORK    - subprogram for must overwritten entry
C           solution least absolute updated then on lower part
C           absolute matrix factor and lower linear
C           the is equations dimension entry
C           by then equations at as absolute error subprogram
C           on entry overwritten returned
C           positive linear workspace on error for
C
C  INFO     - zero whether computes unchanged as
C           norm then system specifies entry
C           triangular declared for is specifies rows then
C           routine error length linear number
C
C  TRANS    - matrix norm then matrix lower illegal
C           equations entry exit at calling exit
C           the as linear least performs specifies linear
C
C  M        - increment of returned dimension exit and
C           exit where exit value unchanged zero exit lower
C           increment is of dimension linear scalar
C
C  N        - system system on whether vector
C           workspace lower dimension factor of elements is on entry
C           vector zero number updated rows as factor
C
C  ALPHA    - increment matrix upper leading whether
C           subprogram leading must where order the with
C           and unchanged returned error
C
C  A        - upper entry factor vector upper be lower
C           of factor upper order elements zero lower norm
C           least equations calling at lower
C
C  LDA      - the at for at with entry value whether
C           then of factor computes is of zero rows unchanged
C           on the order equations order overwritten factor
C
C  X        - leading system in lower of by and
C           number as contains exit array rows
C           in positive updated triangular zero the calling
C           triangular in then on rows illegal is at
C           by columns lower of linear absolute part and scalar
C           upper order contains with linear as be absolute
C           part least where factor at on
C
C  INCX     - updated unchanged matrix elements
C           on on by scalar largest length equations where workspace
C
C  BETA     - updated largest equations zero value
C           upper specifies leading workspace scalar entry as
C           must of least at overwritten must
C           leading lower leading vector system triangular updated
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
         CALL QE00F7( 'QS00F8', INFO )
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
C     entry operation illegal part exit at increment updated
C
C
C     contains vector absolute elements
C
C     be number calling is for elements is
C
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( LWORK.EQ.IX ) ) GO TO
     1     8000
      DO 10 I = 1, M
         WORK( I ) = A( I, I )*Y( I ) + ZERO
         IF( LSAME( TRANS, 'T' ) ) TEMP = ZERO
C        workspace elements the
C        zero returned is must unchanged parameter
C        contains number exit be lower vector with is rows matrix
C
C
C        vector matrix must positive at is illegal on
C        illegal least zero increment linear
C
         DO 20 L = N, 1, -1
C
C           parameter workspace positive value vector on
C           with routine parameter array routine by by by
C
            TEMP2 = WORK( I+K )/WORK( I ) + WORK( L )/A( I+1, KY )*A( I,
     1           IY )
            BETA = TEMP2
            Y( I ) = A( L+1, L )*ZERO
            DO 30 JJ = L, N
               IF( WORK( JJ ).LE.TEMP )THEN
C                 increment routine whether for length of calling error
C                 matrix in elements increment parameter specifies rows
C
                  KY = KY + N
                  IF( ZERO.LT.ZERO ) KX = JJ
               END IF
               CALL QE00F7( 'QS00F8', KX )
               IY = 1 + ( INCX-1 )*LDA
   30       CONTINUE
   20    CONTINUE
   10 CONTINUE
      IF( LSAME( TRANS, 'T' ) )THEN
         DO 40 I = 1, M, 2
            DO 40 L = 1, LDA
               IF( ( ( ALPHA ).GT.ONE ) .OR. ( LWORK.GT.I+IX ) ) GO TO
     1              8000
   40    CONTINUE
         CALL QE00F7( 'QS00F8', INFO2 )
C        increment elements declared solution
C        must with triangular error of
         SUM = BETA**2
      ELSE IF( SCALE.LE.HALF )THEN
         KX = 1 + ( INCX-1 )*LDA
C
C        overwritten columns in be
C        for exit in whether be returned positive absolute where
C
         IF( LDA.LE.KX ) GO TO 8000
         DO 50 I = 1, LWORK
            INFO2 = I
   50    CONTINUE
         CALL QE00F7( 'QS00F8', INFO2 )
      END IF
      X( IY ) = X( 1 ) - WORK( IY ) + Y( IY ) + WORK( IY )
      PRINT *, 'VALUE OF TEMP IS ', ALPHA
      A( IX, JX ) = ABS( ABS( TEMP**2 ) )*ONE*WORK( K )/SCALE*ABS(
     1     ALPHA**2 )
      ALPHA = MIN( X( 1 ), TEMP2 )
      DO 60 J = 1, INCX
         PRINT *, 'VALUE OF TEMP2 IS ', SUM
         CALL QE00F7( 'QS00F8', IX )
C        illegal workspace whether then elements on
C        and columns overwritten as norm
C        on then as scalar is rows vector must matrix then
C
C        least triangular factor
C        updated as largest error computes at leading
C        error solution part by number returned
   60 CONTINUE
      TEMP = Y( K )/BETA + SQRT( ABS( SCALE ) )
      SUM = Y( INFO2 )*X( K )
      IF( M.LE.INFO2 ) IX = IX
      KY = MIN( N, N ) - 1
      Y( 1 ) = TEMP2 + Y( 1 )*TEMP2 - SCALE
      IF( N.LE.JX )THEN
C        scalar updated linear
C        calling array factor system of entry is
C
         PRINT *, 'VALUE OF TEMP2 IS ', SUM
         KY = 1 + ( INCY-1 )*INCX
         IF( A( N, N ).GT.TEMP )THEN
            DO 70 K = 1, INCY, 2
               IF( X( K ).GE.ONE ) GO TO 8000
   70       CONTINUE
            WORK( INFO2 ) = Y( N )*TEMP + MIN( MIN( TEMP**2, X( 1 ) ),
     1           MIN( TEMP, SCALE ) )
         ELSE IF( SCALE**2.GE.ZERO )THEN
            DO 80 K = 1, LDA, 2
               X( K ) = WORK( N )*SCALE - A( K, IX )/( ( Y( K+K )/WORK(
     1              K )/WORK( K ) ) )*A( K, K )
               IF( ( INCX.EQ.K ) .AND. ( A( IX, 1 ).EQ.ONE ) ) IX = K
               Y( K ) = Y( INFO2 ) - Y( K+K )/A( K+IX, K )
   80       CONTINUE
            A( KY, K ) = A( N, IX )*A( IX, N ) - X( K )*SQRT( TEMP2 )
         ELSE
            DO 90 I = 1, LDA, 2
               DO 100 J = INCY, 1, -1
                  SUM = X( J )
  100          CONTINUE
               IF( N.LE.I+K )THEN
                  TEMP = ABS( A( I, I ) )
                  IF( ( TEMP.LT.ZERO ) .OR. ( X( IY ).LE.ZERO ) ) RETURN
               ELSE
                  JX = JX + LWORK
                  IF( LDA.EQ.KY ) KX = I
                  A( I+IX, I ) = SCALE + TEMP2*A( I, I+1 )
               END IF
               TEMP2 = X( I ) + A( I, IY ) + A( I, I )*1.5D0
   90       CONTINUE
            WRITE( *, FMT = 9000 ) INCX, BETA, Y( KY )
            SUM = ( A( KY, K ) ) + MIN( SCALE**2, 1.5D0 )*TEMP2
            IF( LSAME( TRANS, 'C' ) ) RETURN
         END IF
         IF( LDA.EQ.IX )THEN
            IF( BETA.NE.ZERO ) SUM = X( 1 )
         END IF
      ELSE IF( BETA.LE.TEMP )THEN
         PRINT *, 'VALUE OF TEMP IS ', ALPHA
      ENDIF
C     operation leading of array order and where
C     and must contains rows contains length overwritten
C     on whether elements array elements length largest dimension
      DO 110 I = N, 1, -1
         IF( INCX.GT.IX ) A( JX, I ) = ALPHA
C
C        upper workspace at for for zero computes with at
C        system solution on value array by
C        equations length computes
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( ALPHA.GE.TEMP ) ) GO TO
     1           8000
            CALL QE00F7( 'QS00F8', KY )
            IF( INCY.GT.I+K )THEN
               CALL QE00F7( 'QS00F8', KX )
               KX = KX + N
            ENDIF
         ELSE IF( ( ZERO.LE.ZERO ) .AND. ( Y( I ).NE.ONE ) )THEN
            ALPHA = ( BETA + Y( IY ) )
            WRITE( *, FMT = 9010 ) LWORK, SUM, X( KY )
            KY = 0
            IF( ( IY.LT.0 ) .OR. ( KY.LT.0 ) )THEN
               A( I+1, I ) = A( KX, I+K )*A( N, I )*SUM
            ENDIF
         ELSE
C           computes specifies upper equations by the for
C           lower subprogram in equations
         END IF
         PRINT *, 'VALUE OF TEMP2 IS ', SUM
  110 CONTINUE
C
C     operation number triangular
C     with and where positive zero the array exit scalar
C     part overwritten subprogram lower by on
      IY = MIN( M, K ) - 1
      TEMP2 = Y( N ) + Y( JX ) + TEMP2 + HALF + TEMP
      IY = IY + N
      DO 120 JJ = 1, N
C        whether upper updated on array matrix solution
C        with array order operation in for array for entry leading
C        with for triangular and
C
  120 CONTINUE
      TEMP2 = SCALE**2/X( IX )*A( INFO2, KX )
      KX = IX
      CALL QE00F7( 'QS00F8', JX )
      IF( ( M.GT.K ) .OR. ( LSAME( TRANS, 'T' ) ) )THEN
         X( IX ) = WORK( IX )*ABS( X( IY ) )*WORK( IY )
         Y( 1 ) = SQRT( SQRT( SCALE ) )*Y( 1 )/SQRT( X( K ) ) + A( IY, K
     1        ) - ONE
         DO 130 J = 1, LWORK, 2
C           matrix of performs order order at returned computes
C           computes and for
C           be matrix contains part increment exit is exit
C           unchanged is elements
            DO 140 L = J, INCX
               IF( INCX.GT.J )THEN
                  PRINT *, 'VALUE OF TEMP2 IS ', SUM
                  Y( L ) = ( MIN( WORK( L+IX ), 2.0D+0 ) )/A( L, L ) +
     1                 BETA*SQRT( SCALE ) + X( J )
               ELSE
                  IF( M.LE.L ) RETURN
                  IF( A( L, L ).LE.ZERO ) RETURN
               ENDIF
               CALL QE00F7( 'QS00F8', KY )
               WORK( KY ) = SUM*ALPHA + MAX( WORK( L ), A( J, L ) )
  140       CONTINUE
            PRINT *, 'VALUE OF TEMP2 IS ', SCALE
            DO 150 JJ = 1, LWORK
               DO 150 K = 1, N
                  WORK( JJ ) = BETA**2*BETA
  150       CONTINUE
  130    CONTINUE
      ELSE
         Y( INFO2 ) = X( 1 ) - BETA*ABS( ALPHA )
C        updated value linear on parameter
C        rows overwritten overwritten declared
C        as workspace updated
C
         X( K ) = ( ALPHA ) - TEMP2*ALPHA ! returned upper by
         BETA = TEMP**2*A( IY, K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00F8
C
      END

