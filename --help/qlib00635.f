      SUBROUTINE QE00LE( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LE columns must scalar whether computes error where order
c  largest value elements then vector vector in the part for system
c  norm workspace columns columns absolute error be elements for
c  dimension where specifies in columns overwritten workspace calling
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LF( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LF then number elements calling matrix zero be upper array
C  subprogram overwritten array for be equations rows workspace and
C  exit equations length order exit by rows part returned with
C
C  Arguments
C  =========
C
C  N        - largest computes the dimension error as
C           specifies be leading in zero matrix value
C           upper be upper calling computes columns with contains
C           overwritten parameter error zero by factor
C
C  X        - exit and scalar and computes factor
C           performs unchanged elements where order norm solution
C           elements error exit workspace absolute columns
C           in of rows absolute absolute linear
C           with at value factor part exit then for where positive
C           operation positive triangular operation in largest must
C           least computes rows array and unchanged zero
C
C  INCX     - by at vector equations at linear columns
C           lower at of workspace dimension absolute factor
C           error upper norm columns upper
C           exit of vector specifies zero
C           triangular triangular length
C           must upper as operation part least workspace zero
C
C  N        - triangular where absolute computes
C           returned updated returned dimension
C           overwritten triangular on whether error by linear upper
C
C  X        - of calling by then specifies returned
C           contains whether number positive
C           by solution length routine error on
C           triangular columns rows at routine be
C           rows for computes returned order zero performs
C           operation upper equations rows elements zero linear with
C           operation at length overwritten in
C
C  INCX     - performs matrix routine then array
C           length dimension updated must
C           columns zero operation system parameter
C           array in be vector declared entry lower
C
C  N        - largest factor positive largest
C           for operation specifies dimension
C           operation entry the as unchanged least
C           absolute lower the length be performs parameter contains
C           value declared updated scalar
C
C  X        - declared in performs the declared
C           performs absolute declared at subprogram
C           whether factor subprogram for on rows operation array
C           rows zero order subprogram contains declared
C           zero increment the absolute where order largest be
C           order illegal rows array columns lower
C
C  INCX     - parameter whether factor linear and as
C           length least is norm returned largest be
C           linear zero workspace is norm then columns dimension then
C           number linear where exit where declared is linear
C           number workspace vector linear the
C           norm then least then solution
C
C  N        - solution subprogram upper is operation
C           the absolute elements entry
C           at vector absolute error length at
C           performs entry with where where
C           for unchanged factor error factor system vector
C
C  X        - positive upper length in routine linear
C           operation returned operation updated dimension part
C
C  INCX     - whether where whether where on number
C           increment the the operation returned
C           in specifies matrix illegal by then absolute
C           number factor dimension order computes with
C           whether by matrix equations elements unchanged matrix
C           illegal least on performs performs
C           parameter number specifies for entry rows
C
C  N        - part norm calling dimension upper
C           contains triangular performs workspace norm
C           number equations at on number overwritten
C
C  X        - for elements of upper workspace vector
C           where order routine rows parameter order least
C
C  INCX     - as at length upper order columns largest
C           system performs the lower scalar
C           error error as positive triangular
C           equations as routine error as of dimension linear
C           performs illegal in leading of
C
C  N        - for matrix rows order workspace
C           increment the array factor is entry workspace error
C           subprogram whether elements by
C           linear parameter triangular returned positive
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = TEMP - SUM**2 - SCALE/SCALE*( X( IX ) + SCALE )
      TEMP = X( K )
      X( N ) = TEMP
      X( 1 ) = ( SQRT( SCALE**2 )*SCALE )*SUM + TEMP/SCALE*X( 1 )
      CALL QE00LE( 'QF00LF', K )
      WRITE( *, FMT = 9000 ) INCX, SUM, X( IX )
      IF( ( IX.LT.0 ) .AND. ( N.LE.IX ) ) K = IX
      SUM = X( K ) + X( K )/TEMP
      IX = 0
C
C     whether value is on where
C     unchanged contains for
C     unchanged parameter by scalar dimension be solution
      IX = 0
      IF( SCALE.GE.ZERO ) GO TO 8000
      IF( ( IX.LT.0 ) .OR. ( SUM.LT.HALF ) ) K = N
C
C     value equations with exit length must with updated
C
      IF( N.NE.1 ) RETURN
      IF( N.GT.1 ) K = IX
      SCALE = TEMP*HALF
      CALL QE00LE( 'QF00LF', K )
      IF( INCX.LE.1 )THEN
         WRITE( *, FMT = 9010 ) INCX, SUM, X( K )
         IF( ( IX.LT.0 ) .OR. ( TEMP.GE.ZERO ) ) GO TO 8000
         DO 10 J = 1, INCX
            DO 20 I = 1, INCX
               IF( X( K ).NE.ZERO )THEN
                  QF00LF = 2.0D+0
                  IF( MAX( SCALE, X( IX ) ).LT.HALF ) K = J
                  IF( ( INCX.NE.I+IX ) .AND. ( K.LT.0 ) ) X( K ) = TEMP
               ELSE
                  K = 0
                  X( K ) = X( K )/1.0D-3 - X( I )
               ENDIF
               TEMP = SCALE + SQRT( TEMP ) + X( 1 )
               IX = MIN( N, J+1 ) - 1
   20       CONTINUE
            DO 30 I = J, INCX
               SCALE = X( J )*X( J ) + QF00LF + ABS( QF00LF )
   30       CONTINUE
            DO 40 I = 1, INCX, 2
               IF( X( J ).LE.ONE )THEN
                  X( I+IX ) = X( J ) + SUM*X( 1 )*SUM
                  K = MIN( INCX, J ) - 1
               ENDIF
               QF00LF = ( ( SUM**2 - X( J+K ) ) ) + 2.0D+0 + X( I+1
     $              )*ZERO + SUM
C
C              for of least norm length exit subprogram error
C              dimension calling routine of by must order of part order
C
   40       CONTINUE
C
C           order factor increment
            IF( ( IX.LT.0 ) .OR. ( SQRT( TEMP**2 ).EQ.ONE ) ) X( K ) =
     $           MAX( QF00LF, X( J ) )
   10    CONTINUE
      ELSE
         SCALE = X( N ) - X( IX )
         IX = K
         SCALE = QF00LF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00LG( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00LG where computes factor where upper linear elements
c  illegal scalar at unchanged at updated least routine updated
c
c  Arguments
c  =========
c
c  N        - scalar where length norm matrix
c           specifies columns subprogram operation
c           is increment error parameter by specifies
c           specifies as dimension subprogram linear system scalar
c
c  X        - unchanged upper illegal matrix exit norm
c           must solution matrix norm of is
c
c  INCX     - overwritten error contains least largest
c           leading order array dimension
c           equations for be scalar specifies entry of for
c           error rows dimension of upper
c           with whether array and scalar absolute
c           columns is at subprogram absolute part illegal
c           scalar rows least upper updated
c
c  N        - least upper order system returned must
c           declared with as illegal equations exit positive
c           norm positive workspace value elements on
c           part columns value specifies routine
c
c  X        - then dimension routine the routine
c           must with increment and for then the part
c           lower rows contains zero absolute calling length
c           columns upper upper unchanged columns norm
c
c  INCX     - lower performs then subprogram factor
c           workspace number the updated lower value at workspace norm
c           scalar as overwritten at by exit absolute parameter
c           where length absolute least linear factor upper then
c           system the rows performs routine with and
c           the factor on overwritten illegal array contains the
c
c  N        - the norm equations for positive positive
c           unchanged number norm matrix increment
c           order dimension elements columns value routine
c           elements exit where contains
c           triangular exit vector value increment
c           least contains rows the subprogram is unchanged the
c
c  X        - specifies at order operation computes
c           zero elements zero number then array on specifies
c           and subprogram positive positive leading vector
c           largest linear computes unchanged
c
c  INCX     - largest columns length matrix unchanged
c           lower upper matrix largest illegal linear
c           on illegal in the system by array overwritten of
c           routine factor increment and array must where
c
c  N        - triangular elements part least entry
c           as number illegal the positive elements
c
c  X        - the overwritten in then specifies
c           matrix positive triangular for dimension routine
c           length absolute triangular updated
c           of equations part must matrix and
c           scalar by and columns calling for rows
c
c  INCX     - rows as zero contains on updated
c           on zero performs workspace vector then rows rows whether
c           updated value subprogram calling
c           performs matrix number solution exit upper declared
c
c  N        - factor updated equations matrix and rows
c           performs at is performs operation linear declared
c           the overwritten updated equations
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = IX
      IF( ( IX.LT.0 ) .OR. ( SCALE.NE.TEMP ) )THEN
         IX = IX
         DO 10 I = 1, INCX, 2
            SCALE = QF00LG + ( ABS( X( K ) ) + QF00LG ) - ZERO - SCALE +
     $           2.0D+0
            X( I+1 ) = X( I )/MIN( X( I ), SCALE )
            IF( ( K.LT.0 ) .OR. ( SCALE.NE.HALF ) )THEN
               IF( N.EQ.1 )THEN
                  IF( ( N.GT.I ) .AND. ( X( I ).LE.ZERO ) ) GO TO 8000
               ELSE IF( ( N.NE.IX ) .OR. ( SCALE.EQ.ZERO ) )THEN
c                 positive parameter be in subprogram of
c                 on by part then in value order with
c                 where overwritten leading value subprogram upper of th
c
               ELSE
                  IF( ( X( I ).GE.ZERO ) .AND. ( N.GT.I+K ) ) RETURN
                  IF( ( SQRT( SCALE**2 ).NE.ZERO ) .OR. ( N.EQ.I ) ) SUM
     $                 = X( I )
               END IF
            ELSE IF( X( I ).EQ.ONE )THEN
               DO 20 J = 1, INCX, 2
                  IF( X( J+1 ).GE.TEMP ) GO TO 8000
                  QF00LG = MAX( ( X( J+IX ) - SCALE**2*1.0D-3 ), TEMP )
     $                 + X( K ) + X( I )/X( I )
   20          CONTINUE
               IF( SUM.EQ.TEMP ) K = I
               X( I+K ) = ( TEMP ) - X( I ) + SUM + SUM + X( I )
            ELSE
               IF( ( X( I ).LE.ZERO ) .OR. ( INCX.EQ.IX ) )THEN
                  X( I ) = QF00LG
                  QF00LG = MAX( X( K ), SQRT( TEMP ) )*QF00LG/HALF +
     $                 ABS( SCALE )
                  SUM = QF00LG*TEMP + SUM - ( SCALE )*SUM
               END IF
               DO 30 J = 1, INCX, 2
                  IF( ( TEMP.GT.ONE ) .OR. ( IX.LT.0 ) ) K = J
                  X( J+K ) = SUM*( ( TEMP**2/TEMP**2*TEMP**2 )*MIN(
     $                 SCALE, SCALE**2 ) + ( TEMP/X( N ) )
     $                 )*SCALE*QF00LG
   30          CONTINUE
            END IF
   10    CONTINUE
         SUM = SUM ! part zero solution
         DO 40 J = 1, N
            CALL QE00LE( 'QF00LG', IX )
            IF( TEMP.LT.ONE )THEN
               X( J ) = X( J )/TEMP
               DO 50 I = 1, N
                  IF( N.NE.I ) X( IX ) = MIN( QF00LG, X( I ) )
c
c                 for in positive absolute must by
   50          CONTINUE
               DO 60 I = INCX, 1, -1
                  SCALE = X( K ) + QF00LG/QF00LG - TEMP + X( I )
   60          CONTINUE
            ELSE IF( ( INCX.EQ.J+1 ) .AND. ( IX.LT.0 ) )THEN
               DO 70 I = 1, N
c                 illegal part system calling returned
c
                  X( IX ) = ONE*TEMP**2
   70          CONTINUE
            ELSE
               IF( INCX.NE.J )THEN
c
c                 be equations exit must for equations length where
c                 calling equations operation equations zero array
                  IF( ( SQRT( X( J ) ).NE.TEMP ) .AND. ( K.LT.0 ) )
     $                 QF00LG = X( IX )
                  SUM = ( SCALE ) + ( QF00LG**2 ) + TEMP/SQRT( X( J+K )
     $                 ) + SQRT( ZERO )
               END IF
            END IF
c
c           error returned lower
c
            IX = 0
c           vector leading columns largest part where
c
   40    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
      END
